#include "case/ReEnterQuestions.h"

#include <QStringList>
#include <algorithm>
#include <vector>

#include "case/CheckFlags.h"
#include "shell/MsgBox.h"

namespace {

// The memory's key: the text, and whose figures where a party's own.
QString KeyOf(const ReEnterQuestion& q) {
  return q.whose.isEmpty() ? q.text : q.whose + QStringLiteral(": ") + q.text;
}

}  // namespace

bool WantsToReEnter(const ReEnterQuestion& question, const std::function<void()>& beforeAsking) {
  const QString key = KeyOf(question);
  const auto answered = ReEnterAnsweredNo.constFind(key);
  if (answered != ReEnterAnsweredNo.cend() && *answered == question.figures) return false;
  // A quiet run stops where the user would be asked, and the user's
  // answers stay as they were.
  if (MessagesHeld()) {
    ShowMsgBox(question.text, 4, QStringLiteral("Entry Warning"));
    return true;
  }
  if (beforeAsking) beforeAsking();
  const bool yes = ShowMsgBox(question.text, 4, QStringLiteral("Entry Warning")) == kMsgYes;
  if (yes) ReEnterAnsweredNo.remove(key);
  else ReEnterAnsweredNo.insert(key, question.figures);
  return yes;
}

QString AgesAbove18(std::span<const std::optional<double>> ages) {
  std::vector<double> above;
  for (const std::optional<double>& age : ages)
    if (age && *age > 18) above.push_back(*age);
  std::sort(above.begin(), above.end());
  QStringList figures;
  for (const double age : above) figures << QString::number(age, 'g', 17);
  return figures.join(QLatin1Char(' '));
}

bool WantsToReEnterAgesAbove18(std::span<const std::optional<double>> ages,
                               const std::function<void()>& beforeAsking) {
  const QString figures = AgesAbove18(ages);
  if (figures.isEmpty()) return false;
  return WantsToReEnter({QStringLiteral("You Entered An Age Greater Than 18 For A Child. Do You Want To ReEnter This "
                                        "Age? Click On 'Yes' To ReEnter The Age. Click On 'No' To Have The Program "
                                        "Calculate Support For This Non-Minor Child."),
                         figures},
                        beforeAsking);
}
