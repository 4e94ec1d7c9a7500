#include "platform/Dialogs.h"

#include "platform/SafeFile.h"
#include "platform/Printer.h"
#include "platform/Screen.h"
#include "platform/WindowPlace.h"

#include <QApplication>
#include <QColorDialog>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QInputDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTimer>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QStandardPaths>
#include <QUrl>
#include <algorithm>

namespace {
std::optional<DialogAnswers> g_answers;

std::optional<std::optional<QString>> scripted(const QString& kind, const QString& title) {
  if (g_answers && g_answers->text) return g_answers->text(kind, title);
  return std::nullopt;
}
}  // namespace

void SetDialogAnswers(std::optional<DialogAnswers> a) { g_answers = std::move(a); }

QString ProgramFolder() { return QCoreApplication::applicationDirPath(); }

QString ToQtFilter(const QString& filter) {
  const QStringList parts = filter.split(QLatin1Char('|'));
  QStringList out;
  for (int i = 0; i + 1 < parts.size(); i += 2)
    out << QStringLiteral("%1 (%2)").arg(parts[i], QString(parts[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' ')));
  return out.join(QStringLiteral(";;"));
}

QString WithDefaultExtension(const QString& path, const QString& ext) {
  if (path.isEmpty() || ext.isEmpty()) return path;
  // A dot in the name is part of it ("Smith v. Jones", "A. Smith"): only the
  // extension itself, in any letter case, counts as already there.
  if (path.endsWith(QLatin1Char('.') + ext, Qt::CaseInsensitive)) return path;
  return path + QLatin1Char('.') + ext;
}

std::optional<QString> ShowOpenDialog(QWidget* owner, const FileDialogOptions& o) {
  if (auto s = scripted(QStringLiteral("open"), o.title)) return *s;
  const QString f = QFileDialog::getOpenFileName(owner, o.title, o.initialFolder, ToQtFilter(o.filter));
  if (f.isEmpty()) return std::nullopt;
  return f;
}

namespace {
FileDialogOptions& lastSaveOptions() {
  static FileDialogOptions o;
  return o;
}
}  // namespace

FileDialogOptions LastSaveDialogOptions() { return lastSaveOptions(); }

namespace {
std::optional<QString> ChooseSaveName(QWidget* owner, const FileDialogOptions& o);
}  // namespace

std::optional<QString> ShowSaveDialog(QWidget* owner, const FileDialogOptions& o) {
  const std::optional<QString> path = ChooseSaveName(owner, o);
  // A name chosen is saved into the folder its path leads to now.
  if (path) NameChosen(*path);
  return path;
}

namespace {
std::optional<QString> ChooseSaveName(QWidget* owner, const FileDialogOptions& o) {
  lastSaveOptions() = o;
  // The program's own question about an existing file, when it asks one.
  const bool ownQuestion = o.overwritePrompt && o.confirmReplace;
  if (auto s = scripted(QStringLiteral("save"), o.title)) {
    if (!*s) return std::nullopt;
    const QString path = WithDefaultExtension(**s, o.defaultExt);
    if (ownQuestion && QFileInfo::exists(path) && !o.confirmReplace(path)) return std::nullopt;
    return path;
  }
  QFileDialog d(owner, o.title, o.initialFolder, ToQtFilter(o.filter));
  d.setAcceptMode(QFileDialog::AcceptSave);
  d.setDefaultSuffix(o.defaultExt);
  if (!o.fileName.isEmpty()) d.selectFile(o.fileName);
  d.setOption(QFileDialog::DontConfirmOverwrite, !o.overwritePrompt || ownQuestion);
  for (;;) {
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return std::nullopt;
    const QString chosen = d.selectedFiles().first();
    const QString path = WithDefaultExtension(chosen, o.defaultExt);
    if (ownQuestion) {
      if (!QFileInfo::exists(path) || o.confirmReplace(path)) return path;
      d.selectFile(QFileInfo(chosen).fileName());
      continue;
    }
    // The dialog asked about the name as typed; a file that only the added
    // extension names is asked about here.
    if (path == chosen || !o.overwritePrompt || !QFileInfo::exists(path)) return path;
    const auto answer = QMessageBox::question(
        &d, d.windowTitle(), QStringLiteral("%1 already exists.\nDo you want to replace it?").arg(QFileInfo(path).fileName()),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer == QMessageBox::Yes) return path;
    d.selectFile(QFileInfo(chosen).fileName());
  }
}
}  // namespace

std::optional<QString> ShowFolderDialog(QWidget* owner, const QString& title) {
  if (auto s = scripted(QStringLiteral("folder"), title)) return *s;
  const QString f = QFileDialog::getExistingDirectory(owner, title);
  if (f.isEmpty()) return std::nullopt;
  return f;
}

std::optional<OleColor> ShowColorDialog(QWidget* owner, OleColor initial) {
  if (auto s = scripted(QStringLiteral("color"), QString())) {
    if (!*s) return std::nullopt;
    OleColor c;
    if (!ParseOleColor(**s, c)) return std::nullopt;
    return c;
  }
  const QColor c = QColorDialog::getColor(ToQColor(initial), owner);
  if (!c.isValid()) return std::nullopt;
  return static_cast<OleColor>(c.red() | (c.green() << 8) | (c.blue() << 16));
}

std::optional<QFont> ShowFontDialog(QWidget* owner, const QFont& initial) {
  if (auto s = scripted(QStringLiteral("font"), QString())) {
    if (!*s) return std::nullopt;
    QFont f(initial);
    f.setPointSizeF((*s)->toDouble());
    return f;
  }
  bool ok = false;
  const QFont f = QFontDialog::getFont(&ok, initial, owner);
  if (!ok) return std::nullopt;
  return f;
}

namespace {
std::function<QString(const QString&)>& PrintFileProposer() {
  static std::function<QString(const QString&)> propose;
  return propose;
}
}  // namespace

void SetPrintFileProposal(std::function<QString(const QString& document)> propose) {
  PrintFileProposer() = std::move(propose);
}

QString PrintFileProposal(QWidget* owner, const PrinterDialogOptions& o) {
  if (!PrintFileProposer()) return QString();
  QString document = o.documentName;
  if (document.isEmpty() && owner) document = owner->window()->windowTitle();
  return PrintFileProposer()(document);
}

namespace {
// The printer dialog's file box shows the whole name "print to file"
// proposes (the case and the document are at its end): the box is widened to
// it, within the screen, and a name longer still shows its end.
void ShowWholeFileName(QPrintDialog& d, const QString& name) {
  auto* box = d.findChild<QLineEdit*>(QStringLiteral("filename"));
  if (!box) return;
  if (!name.isEmpty()) {
    const QScreen* screen = d.screen() ? d.screen() : QGuiApplication::primaryScreen();
    const int room = screen ? screen->availableGeometry().width() * 3 / 5 : 600;
    const int need = box->fontMetrics().horizontalAdvance(name) + 4 * box->fontMetrics().averageCharWidth();
    box->setMinimumWidth(std::min(std::max(need, box->minimumWidth()), room));
  }
  QTimer::singleShot(0, box, [box] {
    if (!box->hasFocus()) box->setCursorPosition(int(box->text().size()));
  });
}
}  // namespace

std::optional<PrinterChoice> ShowPrinterDialog(QWidget* owner, const PrinterDialogOptions& o) {
  if (auto s = scripted(QStringLiteral("printer"), PrintFileProposal(owner, o))) {
    if (!*s) return std::nullopt;
    if ((*s)->startsWith(QLatin1String("file:"))) {
      // As the dialog would, having asked whether to replace it.
      AgreeToReplace(FileAsShown((*s)->mid(5)));
      return PrinterChoice{QString(), o.fromPage, o.toPage, (*s)->mid(5)};
    }
    return PrinterChoice{**s, o.fromPage, o.toPage, QString()};
  }
  QPrinter printer;
  // The dialog starts on the printer chosen last, so a printer set up once
  // stays the one offered.
  if (!Printer().DeviceName.isEmpty()) printer.setPrinterName(Printer().DeviceName);
  // "Print to file" proposes a file, not the folder the program runs in
  // (which would give "... is a directory" on Print). Naming a PDF file
  // turns the printer into one, so a printer chosen before stays chosen; with
  // no printer at all, the PDF file is the only choice anyway.
  if (const QString file = PrintFileProposal(owner, o); !file.isEmpty()) {
    const QPrinter::OutputFormat format = printer.outputFormat();
    printer.setOutputFileName(file);
    if (format == QPrinter::NativeFormat) printer.setOutputFormat(QPrinter::NativeFormat);
  }
  QPrintDialog d(&printer, owner);
  // The dialog's own choices stay, "print to file" among them: every
  // printout can be saved as a PDF file, also where no printer is installed.
  QAbstractPrintDialog::PrintDialogOptions opts = d.options() | QAbstractPrintDialog::PrintToFile;
  opts &= ~(QAbstractPrintDialog::PrintSelection | QAbstractPrintDialog::PrintPageRange |
            QAbstractPrintDialog::PrintCurrentPage);
  if (!o.setupOnly) {
    if (o.allowSelection) opts |= QAbstractPrintDialog::PrintSelection;
    if (o.maxPage > 0) opts |= QAbstractPrintDialog::PrintPageRange;
  }
  d.setOptions(opts);
  if (opts & QAbstractPrintDialog::PrintPageRange) {
    d.setMinMax(o.minPage, o.maxPage);
    d.setFromTo(o.fromPage, o.toPage);
  }
  ShowWholeFileName(d, printer.outputFileName());
  if (d.exec() != QDialog::Accepted) return std::nullopt;
  PrinterChoice c{printer.printerName(), printer.fromPage(), printer.toPage(), QString()};
  if (printer.outputFormat() == QPrinter::PdfFormat) {
    c.outputFile = printer.outputFileName();
    // The dialog asked whether to replace an existing file before it closed:
    // that file, and no other saved there later, is replaced.
    AgreeToReplace(FileAsShown(c.outputFile));
  }
  if (c.fromPage == 0 && c.toPage == 0) {
    // All pages.
    c.fromPage = o.minPage;
    c.toPage = o.maxPage;
  }
  return c;
}

void FollowPrinterChoice(const PrinterChoice& choice) {
  Printer().DeviceName = choice.printerName;
  Printer().OutputFile = choice.outputFile;
}

void ShowStandardMessage(QWidget* owner, const QString& text, const QString& title, int icon) {
  if (g_answers && g_answers->text) {
    (void)g_answers->text(QStringLiteral("standard"), title);
    return;
  }
  const QMessageBox::Icon i = icon == 16   ? QMessageBox::Critical
                              : icon == 32 ? QMessageBox::Question
                              : icon == 48 ? QMessageBox::Warning
                              : icon == 64 ? QMessageBox::Information
                                           : QMessageBox::NoIcon;
  QMessageBox box(i, title, text, QMessageBox::Ok, owner ? owner : AskingWindow());
  box.exec();
}

QString InputBox(const QString& prompt, const QString& title, const QString& defaultText) {
  if (auto s = scripted(QStringLiteral("input"), title)) return s->value_or(QString());
  QInputDialog d(AskingWindow());
  d.setWindowTitle(title);
  d.setLabelText(prompt);
  d.setTextValue(defaultText);
  // The prompt wraps. A prompt of several sentences goes on several lines: on one line it
  // would make the dialog wider than the screen, its buttons out of reach.
  for (QLabel* l : d.findChildren<QLabel*>()) l->setWordWrap(true);
  const ScreenMetrics m = CurrentScreen();
  const int screenWidth = int(TwipsToPixelsX(m.widthTwips));
  const int room = std::max(200, screenWidth - kDialogScreenMarginX);
  const int width = std::min(room, std::max(d.sizeHint().width(), int(TwipsToPixelsX(7200))));
  d.setMaximumWidth(room);
  d.resize(width, d.heightForWidth(width) > 0 ? d.heightForWidth(width) : d.sizeHint().height());
  return d.exec() == QDialog::Accepted ? d.textValue() : QString();
}

bool BrowserAvailable() {
  if (g_answers) return g_answers->hasBrowser;
  return !QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty();
}

bool OpenInBrowser(const QString& url) {
  if (g_answers && g_answers->browser) return g_answers->browser(url);
  return QDesktopServices::openUrl(QUrl(url));
}

void OpenHelpFile(const QString& fileName, int context) {
  const QString path = ProgramFolder() + QLatin1Char('/') + fileName;
  if (QFileInfo::exists(path) && QDesktopServices::openUrl(QUrl::fromLocalFile(path))) return;
  Q_UNUSED(context);
  const QString msg = QStringLiteral("The help file \"%1\" was not found in the program folder (%2).")
                          .arg(fileName, ProgramFolder());
  if (g_answers && g_answers->text) {
    (void)g_answers->text(QStringLiteral("message"), msg);
    return;
  }
  QMessageBox::information(AskingWindow(), QStringLiteral("Help"), msg);
}

void ShowStandardMessageWithHelp(const QString& text, const QString& title, const QString& helpFile,
                                 int helpContext) {
  if (g_answers && g_answers->text) {
    const auto r = g_answers->text(QStringLiteral("standard"), title);
    if (r && *r == QLatin1String("Help")) OpenHelpFile(helpFile, helpContext);
    return;
  }
  QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, AskingWindow());
  QPushButton* help = box.addButton(QStringLiteral("Help"), QMessageBox::HelpRole);
  // Help opens the file and leaves the message up, as the classic box does.
  QObject::disconnect(help, nullptr, &box, nullptr);
  QObject::connect(help, &QPushButton::clicked, &box, [helpFile, helpContext] { OpenHelpFile(helpFile, helpContext); });
  box.exec();
}
