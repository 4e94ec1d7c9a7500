#pragma once
// The print screen image dialog "Print Screen Images": holds a window's
// picture, shows it as a landscape and a portrait sample, prints it on the
// system printer, and on every way out brings the calling window back.
#include <QImage>

#include "platform/Form.h"

// The picture of a window's client area (no title bar, menu bar or border) at
// its present size; an empty picture when there is nothing to capture.
QImage CaptureForm(Form& window);

class Form6 : public Form {
  Q_OBJECT
 public:
  Form6();
  void Command1_Click();  // print landscape
  void Command3_Click();  // print portrait
  void Command2_Click();  // printer setup
  void Command4_Click();  // cancel
  void Form_Unload(int& cancel) override;

  // The captured picture (Picture3) and the two samples drawn from it into
  // Picture1 and Picture2 at rectangles given in twips.
  void SetPicture(const QImage& picture);
  const QImage& Picture() const { return picture_; }
  void DrawSamples(double left, double top, double landscapeW, double landscapeH, double portraitW,
                   double portraitH);

  // What the picture is called in the PDF file name "print to file"
  // proposes: "Screen - " and the caption of the window photographed, so
  // that the pictures of two windows of one case propose two files.
  void NameDocument(const QString& name) { documentName_ = name; }

  // Leaves without restoring any window (a second picture taken of the
  // window the dialog already holds).
  bool SuppressRestore = false;

 private:
  void printImage(int orientation);
  QImage picture_;
  QString documentName_ = QStringLiteral("Screen");
};
