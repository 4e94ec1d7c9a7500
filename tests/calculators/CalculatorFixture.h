#pragma once
// Fixture for the what-if calculators: a typed express case brought through
// the child support request, what every window and result global holds
// taken as a snapshot to compare after a run, picture boxes read back as
// lines, and the pages sent to the system printer captured.
#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "CaseEntry.h"
#include "PageLines.h"
#include "printing/DirectPrinter.h"
#include "worksheet/ResultsFixture.h"

// What a what-if run must leave as it found it.
struct CaseSnapshot {
  QString childSupportBox, maintBox, payerEarned;
  float transfer = 0, claimNet = 0, otherNet = 0;
  float claimTax = 0, otherTax = 0, claimCredits = 0, otherCredits = 0, otherEarned = 0, otherGross = 0;
  int16_t claimUnder17 = 0, otherUnder17 = 0, minors = 0;
  std::array<float, 7> claimTiers{}, otherTiers{};
  std::vector<QString> resultsTransfer, resultsClaim, resultsOther;
  QByteArray caseFile;  // the case saved to a file
  bool operator==(const CaseSnapshot&) const = default;
};

inline void PrintTo(const CaseSnapshot& s, std::ostream* os) {
  auto join = [](const std::vector<QString>& v) { return QStringList(v.begin(), v.end()).join('/').toStdString(); };
  *os << "box " << s.childSupportBox.toStdString() << " maint " << s.maintBox.toStdString() << " wages "
      << s.payerEarned.toStdString() << " transfer " << s.transfer << " nets " << s.claimNet << "/" << s.otherNet
      << " taxes " << s.claimTax << "/" << s.otherTax << " credits " << s.claimCredits << "/" << s.otherCredits
      << " earned " << s.otherEarned << " gross " << s.otherGross << " under17 " << s.claimUnder17 << "/"
      << s.otherUnder17 << " minors " << s.minors << " tier2 " << s.claimTiers[2] << "/" << s.otherTiers[2]
      << " results " << join(s.resultsTransfer) << " | " << join(s.resultsClaim) << " | " << join(s.resultsOther)
      << " case file of " << s.caseFile.size() << " bytes, checksum " << qChecksum(s.caseFile);
}

class CalculatorFixture : public ResultsFixture {
 protected:
  void SetUp() override {
    ResultsFixture::SetUp();
    SetDirectPrintSink([this](const print::Document& d, QString*) {
      printed.push_back(d);
      return true;
    });
  }
  void TearDown() override {
    SetDirectPrintSink(nullptr);
    ResultsFixture::TearDown();
  }

  CaseSnapshot Snapshot() {
    CaseSnapshot s;
    s.childSupportBox = C("ChildSupport").Text();
    s.maintBox = C("CurrentMaintTransfer").Text();
    s.payerEarned = Forms::Get<Form14>().Box("Earned").Text();
    s.transfer = CSResults.ChildSupportAmount;
    s.claimNet = CSResults.ClaimNetMonthly;
    s.otherNet = CSResults.OtherNetMonthly;
    s.claimTax = TaxResults.ClaimFederalTax;
    s.otherTax = TaxResults.OtherFederalTax;
    s.claimCredits = TaxResults.ClaimTaxCredits;
    s.otherCredits = TaxResults.OtherTaxCredits;
    s.otherEarned = PartyIncome.OtherEarnedIncome;
    s.otherGross = PartyIncome.OtherGrossIncome;
    s.claimUnder17 = ClaimUnder17Children;
    s.otherUnder17 = OtherUnder17Children;
    s.minors = NumMinors;
    s.claimTiers = ClaimNightsByTier;
    s.otherTiers = OtherNightsByTier;
    s.resultsTransfer = Lines("Picture3");
    s.resultsClaim = Lines("Picture5");
    s.resultsOther = Lines("Picture6");
    s.caseFile = SavedCaseBytes(*express);
    EXPECT_FALSE(s.caseFile.isEmpty());
    return s;
  }

  // The messages shown since the last call, as their texts.
  QStringList TakeMessages() {
    QStringList out;
    for (const ShownMessage& m : messages) {
      EXPECT_EQ(m.title, "Entry Error");
      out << m.text;
    }
    messages.clear();
    return out;
  }

  std::vector<print::Document> printed;
};
