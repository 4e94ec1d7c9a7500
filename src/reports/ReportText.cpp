#include "reports/ReportText.h"

#include "platform/Convert.h"
#include "platform/Numeric.h"
#include "support/ChildSupportResults.h"
#include "support/WholeDollars.h"

QString FilingAbbreviation(const std::string& status) {
  if (status == "Single") return QStringLiteral("S");
  if (status == "Head") return QStringLiteral("HH");
  if (status == "MFJ") return QStringLiteral("MFJ");
  if (status == "MarriedSep") return QStringLiteral("MFS");
  return QString();
}

QString HandSetWord(int state) {
  switch (state) {
    case 1: return QStringLiteral("None");
    case 2: return QStringLiteral("Claimant");
    case 3: return QStringLiteral("Other");
    case 4: return QStringLiteral("Both");
    default: return QString();
  }
}

bool LimitationChanged(float basicSupportTotal, float share, float limitedObligation) {
  return limitedObligation != static_cast<float>(ShareOf(basicSupportTotal, share));
}

double RoundedTransfer(double childSupportAmount) {
  const double r = WholeDollars(childSupportAmount);
  return r == 0 ? 0.0 : r;
}

QString PayerSentence(double roundedTransfer) {
  if (roundedTransfer < 0) return QStringLiteral("Payable By Claimant.");
  if (roundedTransfer > 0) return QStringLiteral("Payable By Other Parent.");
  return QStringLiteral("There Is No Transfer.");
}

QString TierAge(float age) { return Format(age, QStringLiteral("#0")); }

QString ComposeFormula(const FormulaParts& p, bool narrowClose) {
  const QString amount = QStringLiteral("$######0");
  QString s = QStringLiteral("(") + p.claimShare + Format(p.otherNet, amount);
  if (!p.otherWording.isEmpty()) s += p.otherWording + Format(p.otherDeviation, amount);
  s += QStringLiteral(") Minus (") + p.otherShare + Format(p.claimNet, amount);
  if (!p.claimWording.isEmpty()) s += p.claimWording + Format(p.claimDeviation, amount);
  s += narrowClose ? QStringLiteral(") Is The Net Transfer. ") : QStringLiteral(")  Is The Net Transfer. ");
  return s;
}

FormulaDeviations DeviationsInFormula(const ChildSupportResults& r, bool claimBoxTicked, bool otherBoxTicked) {
  const bool claim = r.ClaimDeviationApplied && (claimBoxTicked || r.ClaimDeviation != 0);
  const bool other = r.OtherDeviationApplied && (otherBoxTicked || r.OtherDeviation != 0);
  if (claim && other) return FormulaDeviations::Both;
  if (other) return FormulaDeviations::Other;
  if (claim) return FormulaDeviations::Claimant;
  return FormulaDeviations::None;
}
