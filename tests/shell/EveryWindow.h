#pragma once
// Every window of the program, loaded and fitted as the program does it: the
// table the window sweeps (captions, amount boxes) go through. A window that
// lands later is one more row.
#include <functional>
#include <vector>

#include "calculators/BonusShared.h"
#include "calculators/CalculatorHelp.h"
#include "calculators/Form16.h"
#include "calculators/Form21.h"
#include "calculators/Form7.h"
#include "calculators/Form72t.h"
#include "calculators/FormBonusCS.h"
#include "calculators/FormBonusVez.h"
#include "calculators/FormDepends.h"
#include "calculators/FormFin.h"
#include "calculators/FormOnight.h"
#include "case/Form1.h"
#include "findec/Form12.h"
#include "income/BusinessHelp.h"
#include "income/BusinessWindows.h"
#include "income/Form11.h"
#include "income/IncomeWindows.h"
#include "mainwindow/MDIForm1.h"
#include "maintenance/Form3.h"
#include "reports/Form15.h"
#include "shell/Display.h"
#include "shell/Form20.h"
#include "shell/HelpWindows.h"
#include "shell/PrefDialogs.h"
#include "shell/Startup.h"
#include "tax/Form10.h"
#include "worksheet/Form5.h"
#include "worksheet/Form9.h"

template <class F>
inline Form& Fitted() {
  F& f = Forms::Get<F>();
  ScaleForm(f);
  return f;
}

struct WindowRow {
  const char* name;
  std::function<Form&()> open;  // loads and fits the window as the program does
};

// The windows, fitted as the program fits them. The start-up windows come
// from the start-up layout, which every row runs first.
inline const std::vector<WindowRow>& EveryWindow() {
  static const std::vector<WindowRow> rows = {
      {"Form1", [] () -> Form& { return Forms::Get<Form1>(); }},
      {"Form16", [] () -> Form& { return Forms::Get<Form16>(); }},
      {"Form13", [] () -> Form& { return Forms::Get<Form13>(); }},
      {"Form14", [] () -> Form& { return Forms::Get<Form14>(); }},
      {"Form26", [] () -> Form& { return Forms::Get<Form26>(); }},
      {"Form27", [] () -> Form& { return Forms::Get<Form27>(); }},
      {"Form9", [] () -> Form& { return Forms::Get<Form9>(); }},
      {"Form12", [] () -> Form& { return Forms::Get<Form12>(); }},
      {"Form15", [] () -> Form& { return Forms::Get<Form15>(); }},
      {"MDIForm1", [] () -> Form& { return Forms::Get<MDIForm1>(); }},
      {"frmSplash", [] () -> Form& { return Fitted<frmSplash>(); }},
      {"Form5", [] () -> Form& { return Fitted<Form5>(); }},
      {"Form10", [] () -> Form& { return Fitted<Form10>(); }},
      {"Form11", [] () -> Form& { return Fitted<Form11>(); }},
      {"Form20", [] () -> Form& { return Fitted<Form20>(); }},
      {"FormScaling", [] () -> Form& { return Fitted<FormScaling>(); }},
      {"FormNameOffice", [] () -> Form& { return Fitted<FormNameOffice>(); }},
      {"FormBus", [] () -> Form& { return Fitted<FormBus>(); }},
      {"Form4", [] () -> Form& { return Fitted<Form4>(); }},
      {"Form8", [] () -> Form& { return Fitted<Form8>(); }},
      {"Form3", [] () -> Form& { return Fitted<Form3>(); }},
      {"FormOnight", [] () -> Form& { return Fitted<FormOnight>(); }},
      {"FormBonusCS", [] () -> Form& { return Fitted<FormBonusCS>(); }},
      {"FormBonusVez", [] () -> Form& { return Fitted<FormBonusVez>(); }},
      {"FormDepends", [] () -> Form& { return Fitted<FormDepends>(); }},
      {"Form18", [] () -> Form& { return Fitted<Form18>(); }},
      {"Form19", [] () -> Form& { return Fitted<Form19>(); }},
      {"Form72tA", [] () -> Form& { return Fitted<Form72tA>(); }},
      {"Form72tB", [] () -> Form& { return Fitted<Form72tB>(); }},
      {"Form7", [] () -> Form& { return Fitted<Form7>(); }},
      {"Form21", [] () -> Form& { return Fitted<Form21>(); }},
      {"Form72t", [] () -> Form& { return Fitted<Form72t>(); }},
      {"FormFin", [] () -> Form& { return Fitted<FormFin>(); }},
      {"Form2", [] () -> Form& {
         Form2& f = Forms::Get<Form2>();
         ScaleTabbedForm(f);
         return f;
       }},
  };
  return rows;
}

