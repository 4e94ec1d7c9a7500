#pragma once
// The express window and both income windows of a test's case, and entering
// a case into them as the user does.
#include <QFile>
#include <QTemporaryDir>
#include <QtTest/QTest>

#include "case/Form1.h"
#include "income/BusinessWindows.h"
#include "income/IncomeWindows.h"
#include "platform/Form.h"

// The case as the Save command writes it, byte for byte: what a user keeps
// of the case, whatever the program's globals hold. Empty when it cannot be
// saved.
inline QByteArray SavedCaseBytes(Form1& express) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("case.ZPK"));
  if (!express.SaveData(path)) return {};
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct CaseEntry {
  // Takes the express window, then the claimant's and the other party's
  // income windows.
  void OpenCaseWindows() {
    express = &Forms::Get<Form1>();
    claim = &Forms::Get<Form13>();
    other = &Forms::Get<Form14>();
  }

  Control& X(const char* name, int index = -1) { return express->C(QLatin1String(name), index); }

  QByteArray SavedCase() { return SavedCaseBytes(*express); }

  // Types into an income window's box as the user would.
  static void Type(IncomeWindow& w, const char* box, const char* text) {
    Control& b = w.Box(box);
    b.SetText(QString());
    QTest::keyClicks(b.widget(), QString::fromLatin1(text));
  }

  // Smith, custodial, with two minor children of 4 and 9; `parentOption`
  // places the claimant's column.
  void TwoChildrenInCustody(const char* parentOption) {
    X(parentOption).SetValue(1);
    X("ClaimantName").SetText(QStringLiteral("Smith"));
    X("NumChild").SetText(QStringLiteral("2"));
    X("MinChild").SetText(QStringLiteral("2"));
    X("Child", 0).SetText(QStringLiteral("4"));
    X("Child", 1).SetText(QStringLiteral("9"));
    X("CustodialOption").SetValue(1);
  }

  // No day care, special or health care expenses and no children for the
  // day care credit: the express checks want every one of these filled.
  void NoChildExpenses() {
    for (const char* box : {"ClaimDayCare", "OtherDayCare", "ClaimSpecial", "OtherSpecial", "ClaimHealthCare",
                            "OtherHealthCare"})
      X(box).SetText(QStringLiteral("$0"));
    X("ClaimNumCare").SetText(QStringLiteral("0"));
    X("OtherNumCare").SetText(QStringLiteral("0"));
  }

  // Adds up both income windows and splits their incomes for the taxes, as
  // leaving the windows does.
  void TakeIncomes() {
    claim->AddIncomeVars();
    other->AddIncomeVars();
    Forms::Get<Form26>().AssignNewVars();
    Forms::Get<Form27>().AssignNewVars();
  }

  Form1* express = nullptr;
  Form13* claim = nullptr;
  Form14* other = nullptr;
};
