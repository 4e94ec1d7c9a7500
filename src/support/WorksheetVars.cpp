/*
 * Ties the worksheet's boxes to the fields of WorksheetVars through one constant table, and turns
 * box text into field values and back. Each table row pairs a box name and index with a read rule
 * and a pointer to the member, so lookup by name and walks over the fields share one list.
 * ReadWorksheetBox applies the rule to text that the caller has already parsed, and CountedBoxText
 * runs the same step on a scratch field to find what the box should show. The table is the only
 * data shared here and is never changed.
 */
#include "support/WorksheetVars.h"

#include "platform/Convert.h"
#include "platform/Numeric.h"

namespace {

// The name text is made from the member itself, so the two can't drift apart. Exactly one of the
// two pointers is set, because Ref picks the array pointer whenever the plain one is null.
#define WS_F(n, r) {#n, -1, WSReadRule::r, &WorksheetVars::n, nullptr}
#define WS_A(n, i, r) {#n, i, WSReadRule::r, nullptr, &WorksheetVars::n}

const WorksheetFieldInfo kFields[] = {
    // Line 1
    WS_A(a1f, 0, W), WS_A(a1m, 0, W), WS_A(a1f, 1, W), WS_A(a1m, 1, W),
    WS_F(b1f, W), WS_F(b1m, W), WS_F(c1f, W), WS_F(c1m, W),
    WS_F(d1fPM, W), WS_F(d1mPM, W), WS_F(d1fCM, W), WS_F(d1mCM, W),
    WS_F(e1fPT, W), WS_F(e1mPT, W), WS_F(e1fLT, W), WS_F(e1mLT, W), WS_F(e1fRet, W), WS_F(e1mRet, W),
    WS_F(e1fTF, W), WS_F(e1mTF, W), WS_F(e1fSS, W), WS_F(e1mSS, W),
    WS_F(g1f, W), WS_F(g1m, W), WS_F(f1f, W), WS_F(f1m, W),
    // Line 2
    WS_F(a2f, W), WS_F(a2m, W), WS_F(b2f, W), WS_F(b2m, W), WS_F(c2f, W), WS_F(c2m, W),
    WS_F(d2f, W), WS_F(d2m, W), WS_F(e2f, W), WS_F(e2m, W), WS_F(i2f, W), WS_F(i2m, W),
    WS_F(f2fPM, W), WS_F(f2mPM, W), WS_F(f2fCM, W), WS_F(f2mCM, W), WS_F(g2f, W), WS_F(g2m, W),
    WS_F(h2f, W), WS_F(h2m, W),
    // Lines 3 to 9
    WS_F(a3f, A), WS_F(a3m, A), WS_F(a4, A), WS_F(a5, A), WS_F(a6f, S), WS_F(a6m, S), WS_F(a7f, A), WS_F(a7m, A),
    WS_F(a8NEWf, None), WS_F(a8NEWm, None), WS_F(b8NEWf, None), WS_F(b8NEWm, None),
    WS_F(c8NEWf, None), WS_F(c8NEWm, None), WS_F(a9NEWf, None), WS_F(a9NEWm, None),
    // Lines 10 to 16
    WS_F(a8f, A), WS_F(a8m, A), WS_F(b8f, A), WS_F(b8m, A), WS_F(c8f, A), WS_F(c8m, A), WS_F(d8, A),
    WS_F(a9f, A), WS_F(a9m, A), WS_F(b9f, A), WS_F(b9m, A), WS_F(c9f, A), WS_F(c9m, A),
    WS_F(d9f, A), WS_F(d9m, A), WS_F(e9f, A), WS_F(e9m, A), WS_F(f9f, A), WS_F(f9m, A),
    WS_F(g9f, A), WS_F(g9m, A), WS_F(a10, A), WS_F(a11, A), WS_F(a12f, A), WS_F(a12m, A),
    WS_F(a13f, A), WS_F(a13m, A), WS_F(a14f, A), WS_F(a14m, A), WS_F(b14f, A), WS_F(b14m, A),
    WS_F(c14f, A), WS_F(c14m, A), WS_F(d14f, A), WS_F(d14m, A),
    // Lines 17 to 19
    WS_F(a17NEWf, None), WS_F(a17NEWm, None), WS_F(a18NEWf, None), WS_F(a18NEWm, None),
    WS_F(a19NEWf, None), WS_F(a19NEWm, None),
    // Line 20 and the boxes no longer used
    WS_F(a16f, N), WS_F(a16m, N), WS_F(b16f, N), WS_F(b16m, N), WS_F(c16f, N), WS_F(c16m, N),
    WS_F(d16f, N), WS_F(d16m, N), WS_F(e16f, N), WS_F(e16m, N), WS_F(f16f, N), WS_F(f16m, N),
    WS_F(g16f, N), WS_F(g16m, N), WS_F(h16f, N), WS_F(h16m, N), WS_F(i16f, N), WS_F(i16m, N),
    WS_F(j16f, N), WS_F(j16m, N), WS_F(k16f, N), WS_F(k16m, N),
    // Line 21
    WS_F(a17f, N), WS_F(a17m, N), WS_F(b17f, N), WS_F(b17m, N), WS_F(c17f, N), WS_F(c17m, N),
    WS_F(d17f, N), WS_F(d17m, N), WS_F(e17f, N), WS_F(e17m, N),
    // Line 22
    WS_F(a18f, N), WS_F(a18m, N), WS_F(a18f2, N), WS_F(a18m2, N), WS_F(b18f, N), WS_F(b18m, N),
    WS_F(b18f2, N), WS_F(b18m2, N), WS_A(c18f, 1, N), WS_A(c18m, 1, N), WS_A(c18f, 0, N), WS_A(c18m, 0, N),
    WS_F(c18f2, N), WS_F(c18m2, N), WS_F(d18f, N), WS_F(d18m, N), WS_F(d18f2, N), WS_F(d18m2, N),
    WS_F(e18f, N), WS_F(e18m, N), WS_F(e18f2, N), WS_F(e18m2, N), WS_F(f18f, N), WS_F(f18m, N),
    WS_F(f18f2, N), WS_F(f18m2, N),
    // Lines 23 and 24
    WS_F(a19f, N), WS_F(a19m, N), WS_F(a19f2, N), WS_F(a19m2, N),
    WS_F(a20f, N), WS_F(a20m, N), WS_F(a20f2, N), WS_F(a20m2, N), WS_F(a20f3, N), WS_F(a20m3, N),
    WS_F(a20f4, N), WS_F(a20m4, N),
};

#undef WS_F
#undef WS_A

}  // namespace

std::span<const WorksheetFieldInfo> WorksheetFields() { return kFields; }

// The index must match as well as the name: "A1F" with 1 finds a1f[1], but with the default -1 it
// finds nothing. The pointer leads into this object and lasts no longer than it does.
WSField* WorksheetVars::Field(const QString& name, int index) {
  for (const WorksheetFieldInfo& f : kFields)
    if (f.index == index && name.compare(QLatin1String(f.name), Qt::CaseInsensitive) == 0) return &f.Ref(*this);
  return nullptr;
}

std::optional<QString> ReadWorksheetBox(const QString& text, const TypedNumber& read, WSReadRule rule,
                                        WSField& field) {
  const QString t = text.trimmed();
  // Tested before the parsed number, so a blank box or a lone "$" is never taken for a slip.
  if (t.isEmpty() || t == QLatin1String("$")) {
    // An empty box: its empty value, shown as its empty text.
    switch (rule) {
      case WSReadRule::W:
      case WSReadRule::A:
        // A blank here is stored as 0 and can't be told from a typed 0 afterwards; rules S and N
        // keep the two apart.
        field = 0.0;
        return QStringLiteral("$");
      case WSReadRule::S:
        field = std::nullopt;
        // An empty string inside a set optional tells the caller to clear the box, while nullopt
        // tells it to leave the text alone.
        return QString();
      case WSReadRule::N:
        field = std::nullopt;
        return QStringLiteral("$");
      case WSReadRule::None:
        break;
    }
    return std::nullopt;
  }
  // A slip stays in its box, the field as it was: the calculation names it
  // before it reads the sheet (once, emptying it and counting it 0 changed
  // the figures without a word).
  if (rule == WSReadRule::None || !read.value) return std::nullopt;
  // Under W an entry of 6000.50 is stored as 6001; the other rules store 6000.50.
  field = rule == WSReadRule::W ? RoundWhole(*read.value) : *read.value;
  return std::nullopt;
}

std::optional<QString> CountedBoxText(const QString& text, const TypedNumber& read, WSReadRule rule) {
  if (rule == WSReadRule::None) return std::nullopt;
  WSField counted;
  if (const std::optional<QString> empty = ReadWorksheetBox(text, read, rule, counted)) return empty;
  // Nothing returned above means either a stored number or a slip. This check sorts out the slip,
  // for which counted is still without a value and must not be dereferenced below.
  if (!read.value) return std::nullopt;
  return AmountBoxText(*counted, rule == WSReadRule::W);
}
