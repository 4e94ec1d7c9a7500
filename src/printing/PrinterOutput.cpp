#include "printing/PrinterOutput.h"

#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <algorithm>

#include "platform/Printer.h"
#include "platform/SafeFile.h"
#include "shell/SaveFile.h"

std::unique_ptr<QPrinter> MakeSystemQPrinter(int orientation, QString* error) {
  const SystemPrinter& sp = Printer();
  auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
  if (!sp.OutputFile.isEmpty()) {
    p->setOutputFormat(QPrinter::PdfFormat);
    p->setOutputFileName(sp.OutputFile);
  } else {
    if (QPrinterInfo::availablePrinterNames().isEmpty()) {
      if (error) *error = QStringLiteral("No printer is installed on this computer.");
      return nullptr;
    }
    p->setOutputFormat(QPrinter::NativeFormat);
    if (!sp.DeviceName.isEmpty()) p->setPrinterName(sp.DeviceName);
  }
  // Size and orientation alone: the printer keeps the margins it reports, so
  // a printer that cannot print to the edge still takes the Letter sheet.
  p->setPageSize(QPageSize(QPageSize::Letter));
  p->setPageOrientation(orientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
  p->setFullPage(true);
  p->setDocName(QStringLiteral("Paxwold 2020"));
  if (!p->isValid()) {
    if (error)
      *error = sp.DeviceName.isEmpty() ? QStringLiteral("The printer cannot be used.")
                                       : QStringLiteral("The printer \"%1\" cannot be used.").arg(sp.DeviceName);
    return nullptr;
  }
  return p;
}

QMarginsF UnprintableMarginsTwips(const QPrinter& printer) {
  const double standard = print::kStandardUnprintableTwips;
  const QMarginsF none(standard, standard, standard, standard);
  if (printer.outputFormat() == QPrinter::PdfFormat) return none;
  QPageLayout layout = printer.pageLayout();
  layout.setUnits(QPageLayout::Point);
  const QMarginsF m = layout.minimumMargins() * 20.0;
  if (m.left() <= 0 && m.top() <= 0 && m.right() <= 0 && m.bottom() <= 0) return none;
  return m;
}

namespace {
// "Print to file": the printer writes its PDF in a private folder, and the
// file chosen gets it through the program's one writer, so that it is
// replaced whole or not at all and keeps its owner, group and permissions.
class PdfStaging {
 public:
  explicit PdfStaging(QPrinter& p) {
    if (p.outputFormat() != QPrinter::PdfFormat) return;
    target_ = p.outputFileName();
    // Without the private folder the printer would write the chosen file
    // itself: it is given no file, and the job stops before it begins.
    p.setOutputFileName(folder_.isValid() ? folder_.filePath(QStringLiteral("printout.pdf")) : QString());
  }
  // False, with a reason, when the printer has no private folder to write
  // its PDF in: nothing may be printed then.
  bool ready(QString* error) const {
    if (target_.isEmpty() || folder_.isValid()) return true;
    if (error)
      *error = QStringLiteral("The file \"%1\" could not be written: no private folder for the printout could be "
                              "made (%2).")
                   .arg(QFileInfo(target_).fileName(), folder_.errorString());
    return false;
  }
  QString failedJob() const {
    if (target_.isEmpty()) return QStringLiteral("The printer did not accept the document.");
    return QStringLiteral("The file \"%1\" could not be written.").arg(QFileInfo(target_).fileName());
  }
  // Puts the printed PDF in the chosen file; false with a reason when it
  // could not.
  bool finish(QString* error) const {
    if (target_.isEmpty()) return true;
    QFile printed(folder_.filePath(QStringLiteral("printout.pdf")));
    if (!folder_.isValid() || !printed.open(QIODevice::ReadOnly)) {
      if (error) *error = failedJob();
      return false;
    }
    // The file the user chose in the printer dialog, as it was then (or a
    // file this program wrote there since): one saved under the name since
    // is asked about, with another name offered.
    FileDialogOptions another;
    another.filter = QStringLiteral("Portable Document File (PDF)|*.pdf");
    another.defaultExt = QStringLiteral("pdf");
    const UserSave saved = SaveAskingUser(nullptr, target_, printed.readAll(), QStringLiteral("Printout"), another, 0);
    if (saved.saved) return true;
    if (error)
      *error = saved.problem.isEmpty()
                   ? QStringLiteral("The file \"%1\" was not replaced.").arg(QFileInfo(target_).fileName())
                   : QStringLiteral("The file \"%1\" could not be written: %2.")
                         .arg(QFileInfo(saved.path).fileName(), saved.problem);
    return false;
  }

 private:
  QTemporaryDir folder_;
  QString target_;
};
}  // namespace

bool PrintOnSystemPrinter(const print::Document& doc, int fromPage, int toPage, QString* error) {
  QString reason;
  std::unique_ptr<QPrinter> printer = MakeSystemQPrinter(1, &reason);
  if (!printer) {
    if (error) *error = reason;
    return false;
  }
  const int last = std::min(toPage, doc.PageCount());
  const int first = std::max(1, fromPage);
  if (doc.PageCount() == 0 || first > last) {
    if (error) *error = QStringLiteral("The document has no page to print.");
    return false;
  }
  const PdfStaging staging(*printer);
  if (!staging.ready(error)) return false;
  QPainter painter;
  if (!painter.begin(printer.get())) {
    if (error) *error = staging.failedJob();
    return false;
  }
  const double perTwip = printer->resolution() / 1440.0;
  // A document drawn from the printable area starts at its corner.
  const QMarginsF unprintable = UnprintableMarginsTwips(*printer);
  const QPointF origin = doc.origin == print::Origin::PrintableArea
                             ? QPointF(unprintable.left(), unprintable.top())
                             : QPointF(0, 0);
  for (int page = first; page <= last; ++page) {
    if (page > first && !printer->newPage()) {
      printer->abort();
      painter.end();
      if (error) *error = staging.failedJob();
      return false;
    }
    painter.save();
    painter.scale(perTwip, perTwip);
    painter.translate(origin);
    print::RenderPage(painter, doc, page);
    painter.restore();
  }
  if (!painter.end() || printer->printerState() == QPrinter::Error ||
      printer->printerState() == QPrinter::Aborted) {
    if (error) *error = staging.failedJob();
    return false;
  }
  if (!staging.finish(error)) return false;
  if (error) error->clear();
  return true;
}

bool PrintImageOnSystemPrinter(const QImage& image, int orientation, QString* error) {
  QString reason;
  std::unique_ptr<QPrinter> printer = MakeSystemQPrinter(orientation, &reason);
  if (!printer) {
    if (error) *error = reason;
    return false;
  }
  const PdfStaging staging(*printer);
  if (!staging.ready(error)) return false;
  QPainter painter;
  if (!painter.begin(printer.get())) {
    if (error) *error = staging.failedJob();
    return false;
  }
  // The printable area, in device pixels of the whole sheet.
  const double perTwip = printer->resolution() / 1440.0;
  const QMarginsF unprintable = UnprintableMarginsTwips(*printer) * perTwip;
  const QRectF area = printer->paperRect(QPrinter::DevicePixel).marginsRemoved(unprintable);
  if (!image.isNull() && area.width() > 0 && area.height() > 0) {
    // The window as it looks: its proportions kept, as large as the area
    // allows, in the middle of it.
    const QSizeF fitted = QSizeF(image.size()).scaled(area.size(), Qt::KeepAspectRatio);
    const QRectF target(area.left() + (area.width() - fitted.width()) / 2,
                        area.top() + (area.height() - fitted.height()) / 2, fitted.width(), fitted.height());
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.drawImage(target, image);
  }
  if (!painter.end() || printer->printerState() == QPrinter::Error) {
    if (error) *error = staging.failedJob();
    return false;
  }
  if (!staging.finish(error)) return false;
  if (error) error->clear();
  return true;
}
