#pragma once
// The preview window "Print And Preview Document": shows the document drawn on
// the printing control page by page, prints it, saves it as a PDF file,
// searches it, and on leaving brings back the screen that asked for it.
#include <QPointer>

#include "platform/Dialogs.h"
#include "platform/Form.h"

class PageView;
class QLabel;
class QComboBox;
class QToolBar;

class FormVS : public Form {
  Q_OBJECT
 public:
  FormVS();
  ~FormVS() override;
  void Form_Load() override;
  void Form_Resize() override;
  void Form_Unload(int& cancel) override;

  void Exit_Click();
  void PrintDocument_Click();
  void SaveAsPDFile_Click();
  void Findtxt_Click();

  // What the previewed document is called in the file name that "print to
  // file" and Save As PDF propose ("Worksheet"): the name its preview gave
  // it (a synopsis names its kind), else the name of its kind of preview.
  QString DocumentName() const;
  void NameDocument(const QString& name) { documentName_ = name; }
  // The name of the documents of a kind of preview (a PreviewKind value),
  // for their printouts that go straight to the printer too.
  static QString DocumentNameOf(const QString& previewKind);
  // Save As PDF's dialog: it proposes "<case> - <document>.pdf" in the data
  // folder, as the printer dialog's "print to file" does.
  FileDialogOptions SaveAsPdfOptions();

  // The page display: page shown (1-based) and zoom (percent of the printed
  // size; 0 fits the page, -1 fits the width).
  int ShownPage() const;
  void ShowPage(int page);
  int Zoom() const;
  void SetZoom(int zoom);
  // Shows the document as it stands on the control (after EndDoc, a find).
  void RefreshDocument();
  // The part of a page in view, twips, for the find's scrolling.
  void BringIntoView(int page, double x1, double y1, double x2, double y2);

  // While the Save As PDF notice waits, the preview's commands do nothing.
  bool Busy() const { return busy_; }
  // Direct printing unloads the hidden window without bringing any screen
  // back: a window that was never shown returns to nothing.
  bool SuppressReturn = false;

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void updatePageLabel();
  PageView* view_ = nullptr;
  QToolBar* bar_ = nullptr;
  QLabel* pageLabel_ = nullptr;
  QComboBox* zoomBox_ = nullptr;
  bool busy_ = false;
  bool shown_ = false;
  QString documentName_;
};

// The notice shown while Save As PDF writes the file.
class Form17 : public Form {
  Q_OBJECT
 public:
  Form17();
  void OK_Click();
};

// The find dialog over the preview.
class FormFind : public Form {
  Q_OBJECT
 public:
  FormFind();
  void btnFind_Click(int index);  // 0 Find First, 1 Find Next
  void Exit_Click();
};

// The search carried from one click to the next, for the whole run: the page
// of the last occurrence (or the last result) and the position on it.
extern int16_t FindPage;
extern double FindPosition;
