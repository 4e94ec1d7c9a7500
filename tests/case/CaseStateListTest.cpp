// Every global is either a piece of the case (CaseState's list, which
// capture, restore, the reset to the fresh start and the tests' reset all go
// through) or named as no part of a case, with why. A global is every object
// that lives for the whole run and can change, whatever its shape: a
// variable at namespace scope in a header or a .cpp file (extern, inline,
// static, in an anonymous namespace or a named one), a class's static, a
// function's static. A shared one lies in a header that docs/architecture.md
// names under "Globals". The sources are read for every shape, and the
// reader is tested on each shape as text.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>

#include "CaseGlobalsReset.h"
#include "WindowTest.h"
#include "case/CaseState.h"
#include "maintenance/Form3.h"
#include "maintenance/MaintenanceGlobals.h"

namespace {

QString SourceRoot() { return QString::fromUtf8(PAX_SOURCE_ROOT); }

QString ReadAll(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(f.readAll());
}

// ---------------------------------------------------------------------------
// The reader of globals. A global is every object of static storage duration
// that can change: a variable at namespace scope, in a header or a .cpp
// file, inside an anonymous namespace or not, static or extern or inline; a
// class's static data member; a function's static local. Comments, the texts
// of literals and preprocessor lines are taken out first; then the braces
// are followed scope by scope (namespaces, classes, function bodies,
// initializers) and each statement is read as a declaration. A constant
// (const or constexpr, a pointer only when itself const) is no state; a
// reference is no object of its own.

struct StaticObject {
  QString key;    // the name the lists use: a shared global's name, or "file: name" for a file's own
  QString shape;  // "namespace scope", "class static", "function-local static"
  bool constant = false;
};

bool IsWordChar(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_'); }

// The source without comments, preprocessor lines and the texts of its
// string and character literals (each kept as an empty "" or '').
QString Cleaned(const QString& in) {
  QString out;
  out.reserve(in.size());
  const qsizetype n = in.size();
  auto at = [&](qsizetype k) { return k < n ? in[k] : QChar(); };
  bool lineStart = true;
  qsizetype i = 0;
  while (i < n) {
    const QChar c = in[i];
    const QChar before = i > 0 ? in[i - 1] : QChar();
    if (c == QLatin1Char('/') && at(i + 1) == QLatin1Char('/')) {
      while (i < n && in[i] != QLatin1Char('\n')) ++i;
    } else if (c == QLatin1Char('/') && at(i + 1) == QLatin1Char('*')) {
      i += 2;
      while (i < n && !(in[i] == QLatin1Char('*') && at(i + 1) == QLatin1Char('/'))) ++i;
      i += 2;
      out += QLatin1Char(' ');
    } else if (lineStart && c == QLatin1Char('#')) {
      while (i < n && in[i] != QLatin1Char('\n')) i += in[i] == QLatin1Char('\\') ? 2 : 1;
    } else if (c == QLatin1Char('R') && at(i + 1) == QLatin1Char('"') &&
               (!IsWordChar(before) || QStringLiteral("LuU8").contains(before))) {
      const qsizetype open = in.indexOf(QLatin1Char('('), i + 2);
      const QString close = QLatin1Char(')') + in.mid(i + 2, open - i - 2) + QLatin1Char('"');
      const qsizetype end = open < 0 ? -1 : in.indexOf(close, open + 1);
      i = end < 0 ? n : end + close.size();
      out += QStringLiteral("\"\"");
    } else if (c == QLatin1Char('"') || (c == QLatin1Char('\'') && !before.isLetterOrNumber())) {
      // (a quote after a digit or letter separates a number's digits)
      ++i;
      while (i < n && in[i] != c && in[i] != QLatin1Char('\n')) i += in[i] == QLatin1Char('\\') ? 2 : 1;
      ++i;
      out += c;
      out += c;
      lineStart = false;
    } else {
      if (c == QLatin1Char('\n')) lineStart = true;
      else if (!c.isSpace()) lineStart = false;
      out += c;
      ++i;
    }
  }
  return out;
}

// `s` with what lies inside (), [], {} and template brackets blanked out,
// the brackets kept: a comma, an equals sign or a bracket found in it is the
// declaration's own. A "<" opens template arguments only right after a name.
QString TopLevel(const QString& s) {
  QString out;
  out.reserve(s.size());
  std::vector<QChar> open;
  static const QString opening = QStringLiteral("([{<"), closing = QStringLiteral(")]}>");
  for (qsizetype i = 0; i < s.size(); ++i) {
    const QChar c = s[i];
    qsizetype kind = opening.indexOf(c);
    if (kind == 3) {
      const bool afterName = i > 0 && IsWordChar(s[i - 1]);
      const bool doubled = i + 1 < s.size() && (s[i + 1] == QLatin1Char('<') || s[i + 1] == QLatin1Char('='));
      if (!afterName || doubled) kind = -1;
    }
    if (kind >= 0) {
      out += open.empty() ? c : QLatin1Char(' ');
      open.push_back(closing[kind]);
      continue;
    }
    if (!open.empty() && c == open.back()) {
      open.pop_back();
      out += open.empty() ? c : QLatin1Char(' ');
      continue;
    }
    out += open.empty() ? c : QLatin1Char(' ');
  }
  return out;
}

// "operator==", "operator()": read as one name, not as an equals sign or brackets.
QString WithoutOperatorNames(QString s) {
  static const QRegularExpression op(
      QStringLiteral("\\boperator\\s*(\\(\\s*\\)|\\[\\s*\\]|[^\\s\\w(]+|\\s+[\\w:<>*& ]+?(?=\\())"));
  return s.replace(op, QStringLiteral("operator_"));
}

// Leading attributes and macros without a semicolon (Q_OBJECT,
// Q_DECLARE_METATYPE(X)) are no part of the declaration after them.
QString WithoutLeadingNoise(QString s) {
  static const QRegularExpression noise(QStringLiteral(
      "^\\s*(\\[\\[[^\\]]*\\]\\]|alignas\\s*\\([^()]*\\)|[A-Z][A-Z0-9]*_[A-Z0-9_]*(\\s*\\([^()]*(\\([^()]*\\)[^()]*)*\\))?)"
      "\\s*"));
  for (;;) {
    const QRegularExpressionMatch m = noise.match(s);
    if (!m.hasMatch() || m.capturedLength() == 0) return s.trimmed();
    s.remove(0, m.capturedLength());
  }
}

// "template <...>" before a declaration: a variable template is a variable.
QString WithoutTemplateHead(QString s) {
  while (s.startsWith(QLatin1String("template")) && s.mid(8).trimmed().startsWith(QLatin1Char('<'))) {
    int depth = 0;
    qsizetype i = s.indexOf(QLatin1Char('<'));
    for (; i < s.size(); ++i) {
      if (s[i] == QLatin1Char('<')) ++depth;
      if (s[i] == QLatin1Char('>') && --depth == 0) break;
    }
    s = s.mid(i + 1).trimmed();
  }
  return s;
}

// The name a text ends in ("x", "Form::count") and where it starts.
const QRegularExpression& TrailingName() {
  static const QRegularExpression name(QStringLiteral("((?:[A-Za-z_]\\w*\\s*::\\s*)*[A-Za-z_]\\w*)\\s*$"));
  return name;
}

QString Joined(const QString& owner, const QString& name) {
  return owner.isEmpty() ? name : owner + QStringLiteral("::") + name;
}

// The parenthesised part of "T name(...)" holds parameters (a function
// declared) rather than the arguments of an initialization: it is empty or
// "void", or each part reads as a type with or without a name.
bool LooksLikeParameters(const QString& inner) {
  const QString t = inner.trimmed();
  if (t.isEmpty() || t == QLatin1String("void") || t == QLatin1String("...")) return true;
  static const QRegularExpression expression(QStringLiteral("[\"'+/%|!?~.]|->|[A-Za-z_]\\w*\\(|^[-\\d{(]"));
  static const QRegularExpression word(QStringLiteral("[A-Za-z_]\\w*"));
  static const QRegularExpression builtin(QStringLiteral(
      "^(?:unsigned |signed )?(?:int|double|float|bool|char|long|short|unsigned|auto|wchar_t|size_t|u?int\\d+_t|"
      "qint64|qsizetype)$"));
  for (QString part : TopLevel(t).split(QLatin1Char(','))) {
    const qsizetype eq = part.indexOf(QLatin1Char('='));
    if (eq >= 0) part.truncate(eq);
    part = part.trimmed();
    if (part.isEmpty() || expression.match(part).hasMatch()) return false;
    qsizetype words = 0;
    for (QRegularExpressionMatchIterator w = word.globalMatch(part); w.hasNext(); w.next()) ++words;
    if (words >= 2 || part.endsWith(QLatin1Char('*')) || part.endsWith(QLatin1Char('&'))) continue;
    // One word: a parameter's type (a built-in or a class, capitalised)
    // rather than a variable passed to a constructor.
    const qsizetype last = part.lastIndexOf(QLatin1String("::"));
    if (builtin.match(part).hasMatch() || part[last < 0 ? 0 : last + 2].isUpper()) continue;
    return false;
  }
  return true;
}

enum class ScopeKind { Namespace, Class, Block };

struct Level {
  ScopeKind kind = ScopeKind::Namespace;
  QString owner;           // the namespace, class or function the scope belongs to
  bool internal = false;   // within an anonymous namespace
  bool continues = false;  // braces within a statement, which goes on after them
  QString statement;       // the statement read so far in this scope
};

class SourceReader {
 public:
  explicit SourceReader(QString file) : file_(std::move(file)), header_(file_.endsWith(QLatin1String(".h"))) {}

  std::vector<StaticObject> Read(const QString& source) {
    std::vector<Level> stack(1);
    for (const QChar c : Cleaned(source)) {
      Level& top = stack.back();
      if (c == QLatin1Char('{')) {
        Level next = Opened(top);
        if (!next.continues) top.statement.clear();
        stack.push_back(std::move(next));
      } else if (c == QLatin1Char('}')) {
        if (stack.size() == 1) continue;
        const bool continues = stack.back().continues;
        stack.pop_back();
        if (continues) stack.back().statement += QStringLiteral("{}");
        else stack.back().statement.clear();
      } else if (c == QLatin1Char(';')) {
        Statement(top);
        top.statement.clear();
      } else if (c == QLatin1Char(':') && top.kind == ScopeKind::Class && AccessSpecifier(top.statement)) {
        top.statement.clear();
      } else {
        top.statement += c;
      }
    }
    return std::move(found_);
  }

 private:
  static bool AccessSpecifier(const QString& s) {
    static const QRegularExpression access(
        QStringLiteral("^(public|private|protected)?\\s*(slots|Q_SLOTS|signals|Q_SIGNALS)?$"));
    const QString t = WithoutLeadingNoise(s);
    return !t.isEmpty() && access.match(t).hasMatch();
  }

  static bool DeclaresStatic(const QString& s) {
    static const QRegularExpression stat(
        QStringLiteral("^(?:(?:inline|constexpr|constinit|const)\\s+)*(static|thread_local)\\b"));
    return stat.match(s).hasMatch();
  }

  // The scope that a "{" after the statement read so far opens.
  static Level Opened(const Level& top) {
    Level l;
    l.internal = top.internal;
    l.owner = top.owner;
    l.kind = ScopeKind::Block;
    const QString statement = WithoutLeadingNoise(top.statement.simplified());
    if (top.kind == ScopeKind::Block) {
      // Braces within a static's declaration (its initializer, a lambda in
      // it) leave the declaration going on; any other opens a block.
      l.continues = DeclaresStatic(statement);
      return l;
    }
    const QString head = WithoutOperatorNames(WithoutTemplateHead(statement));
    const QString flat = TopLevel(head);
    static const QRegularExpression ns(QStringLiteral("^(?:inline\\s+)?namespace\\b\\s*([\\w:]*)$"));
    static const QRegularExpression linkage(QStringLiteral("^extern\\s*\"\"$"));
    static const QRegularExpression enumHead(QStringLiteral("^(?:typedef\\s+)?enum\\b"));
    static const QRegularExpression classHead(QStringLiteral(
        "^(?:(?:typedef|static|inline|const|constexpr|extern|thread_local)\\s+)*(?:class|struct|union)\\b\\s*"
        "(?:alignas\\s*\\([^()]*\\)\\s*)?([A-Za-z_]\\w*)?"));
    static const QRegularExpression assigns(QStringLiteral("(?:^|[^=!<>])=(?:$|[^=])"));
    if (const QRegularExpressionMatch m = ns.match(head); m.hasMatch()) {
      l.kind = ScopeKind::Namespace;
      if (m.captured(1).isEmpty()) l.internal = true;
      else l.owner = Joined(top.owner, m.captured(1));
      return l;
    }
    if (linkage.match(head).hasMatch()) {
      l.kind = ScopeKind::Namespace;
      return l;
    }
    l.continues = true;
    if (enumHead.match(head).hasMatch()) return l;  // enumerators are no objects
    const bool initializer = assigns.match(flat).hasMatch();
    if (const QRegularExpressionMatch m = classHead.match(head);
        m.hasMatch() && !initializer && !flat.contains(QLatin1Char('('))) {
      l.kind = ScopeKind::Class;
      const QString name = m.captured(1);
      l.owner = Joined(top.owner, name.isEmpty() || name == QLatin1String("final") ? QStringLiteral("(anonymous)")
                                                                                   : name);
      return l;
    }
    if (initializer || !flat.contains(QLatin1Char('('))) return l;  // an initializer
    // A constructor's member initializers: braces before its body initialize a member.
    static const QRegularExpression memberInitializers(QStringLiteral("\\)[^()]*[^:]:[^:]"));
    const QString end = flat.trimmed();
    if (memberInitializers.match(flat).hasMatch() && !end.endsWith(QLatin1Char(')')) &&
        !end.endsWith(QLatin1Char('}')))
      return l;
    // A function's body.
    l.continues = false;
    const QRegularExpressionMatch name = TrailingName().match(head.left(flat.indexOf(QLatin1Char('('))));
    l.owner = Joined(top.owner, (name.hasMatch() ? name.captured(1).remove(QLatin1Char(' ')) : QString()) +
                                    QStringLiteral("()"));
    return l;
  }

  void Statement(const Level& level) {
    QString s = WithoutLeadingNoise(level.statement.simplified());
    static const QRegularExpression globalStatic(
        QStringLiteral("^Q_GLOBAL_STATIC(?:_WITH_ARGS)?\\s*\\((.*),\\s*(\\w+)\\s*(?:,.*)?\\)$"));
    if (const QRegularExpressionMatch m = globalStatic.match(level.statement.simplified()); m.hasMatch()) {
      Found(level, m.captured(2), false, true, false);
      return;
    }
    s = WithoutOperatorNames(WithoutTemplateHead(s));
    static const QRegularExpression skip(
        QStringLiteral("^(?:typedef|using|friend|static_assert|namespace|return|enum|template|extern\\s+template|"
                       "concept|requires|goto|break|continue|case|default|delete|throw|co_return)\\b"));
    if (s.isEmpty() || skip.match(s).hasMatch()) return;
    // The leading keywords that say how the object lives; "const" begins the type.
    static const QRegularExpression specifier(QStringLiteral(
        "^(static|extern\\s*\"\"|extern|inline|thread_local|constexpr|constinit|mutable|volatile|register)\\b\\s*"));
    bool isStatic = false, isThreadLocal = false, isConstexpr = false;
    for (QRegularExpressionMatch m = specifier.match(s); m.hasMatch(); m = specifier.match(s)) {
      isStatic = isStatic || m.captured(1) == QLatin1String("static");
      isThreadLocal = isThreadLocal || m.captured(1) == QLatin1String("thread_local");
      isConstexpr = isConstexpr || m.captured(1) == QLatin1String("constexpr");
      s.remove(0, m.capturedLength());
    }
    // A member or a local lives with its object or its call.
    if (level.kind != ScopeKind::Namespace && !isStatic && !isThreadLocal) return;
    static const QRegularExpression classDeclared(QStringLiteral("^(?:class|struct|union)\\s+[\\w:]+$"));
    if (classDeclared.match(s).hasMatch()) return;
    // "struct S {...} s": the class is the type, what follows declares.
    static const QRegularExpression classBody(QStringLiteral("^(?:const\\s+)?(?:class|struct|union|enum)\\b[^{};]*\\{\\}"));
    QString baseType;
    QString rest = s;
    if (const QRegularExpressionMatch m = classBody.match(s); m.hasMatch()) {
      baseType = m.captured(0);
      rest = s.mid(m.capturedLength());
    }
    const QString flat = TopLevel(rest);
    qsizetype from = 0;
    for (qsizetype i = 0; i <= flat.size(); ++i) {
      if (i < flat.size() && flat[i] != QLatin1Char(',')) continue;
      Declarator(level, rest.mid(from, i - from), baseType, isStatic, isConstexpr);
      from = i + 1;
    }
  }

  // One declarator; the first carries the type (and leaves the base type
  // to the others: "int a, *b").
  void Declarator(const Level& level, QString d, QString& baseType, bool isStatic, bool isConstexpr) {
    const bool first = baseType.isEmpty();
    QString flat = TopLevel(d);
    static const QRegularExpression assign(QStringLiteral("(?:^|[^=!<>])(=)(?:$|[^=])"));
    if (const QRegularExpressionMatch m = assign.match(flat); m.hasMatch()) {
      d.truncate(m.capturedStart(1));
      flat.truncate(m.capturedStart(1));
    }
    QString name, type;
    if (const qsizetype paren = flat.indexOf(QLatin1Char('(')); paren >= 0) {
      const qsizetype close = flat.indexOf(QLatin1Char(')'), paren);
      const QString inner = d.mid(paren + 1, close - paren - 1).trimmed();
      static const QRegularExpression pointer(QStringLiteral("^(?:[\\w:]*::)?[*&^]"));
      if (pointer.match(inner).hasMatch()) {
        // A pointer to a function or an array: "void (*hook)(int)".
        const QRegularExpressionMatch m = TrailingName().match(inner);
        if (!m.hasMatch()) return;
        name = m.captured(1);
        type = d.left(paren) + inner.left(m.capturedStart(1));
      } else if (LooksLikeParameters(inner)) {
        return;  // a function
      } else {
        d.truncate(paren);  // initialized by a constructor: "QString s(...)"
        flat.truncate(paren);
      }
    }
    if (name.isEmpty()) {
      // A brace initializer, array bounds and a bit-field's width are no part of the name.
      static const QRegularExpression after(QStringLiteral("[{\\[]|(?<!:):(?!:)"));
      if (const QRegularExpressionMatch m = after.match(flat); m.hasMatch()) d.truncate(m.capturedStart(0));
      const QRegularExpressionMatch m = TrailingName().match(d);
      if (!m.hasMatch()) return;
      name = m.captured(1);
      type = d.left(m.capturedStart(1));
    }
    name.remove(QLatin1Char(' '));
    static const QSet<QString> keywords{QStringLiteral("int"),       QStringLiteral("double"),
                                        QStringLiteral("float"),     QStringLiteral("bool"),
                                        QStringLiteral("char"),      QStringLiteral("long"),
                                        QStringLiteral("short"),     QStringLiteral("unsigned"),
                                        QStringLiteral("void"),      QStringLiteral("auto"),
                                        QStringLiteral("const"),     QStringLiteral("operator_"),
                                        QStringLiteral("override"),  QStringLiteral("final"),
                                        QStringLiteral("noexcept")};
    if (keywords.contains(name)) return;
    static const QRegularExpression word(QStringLiteral("[A-Za-z_]"));
    if (first) {
      if (!type.contains(word)) return;  // no type: not a declaration
      static const QRegularExpression operators(QStringLiteral("[\\s*&^]*(?:\\bconst\\s*)?$"));
      baseType = type;
      while (baseType.contains(operators) && operators.match(baseType).capturedLength() > 0)
        baseType.chop(operators.match(baseType).capturedLength());
    } else {
      type = baseType + QLatin1Char(' ') + type;
    }
    const QString typeFlat = TopLevel(type);
    const qsizetype pointerAt = std::max(typeFlat.lastIndexOf(QLatin1Char('*')), typeFlat.lastIndexOf(QLatin1Char('^')));
    if (typeFlat.lastIndexOf(QLatin1Char('&')) > pointerAt) return;  // a reference is no object
    static const QRegularExpression constWord(QStringLiteral("\\bconst\\b"));
    const bool constant =
        isConstexpr || constWord.match(pointerAt >= 0 ? typeFlat.mid(pointerAt) : typeFlat).hasMatch();
    Found(level, name, isStatic, false, constant);
  }

  void Found(const Level& level, const QString& name, bool isStatic, bool macro, bool constant) {
    StaticObject o;
    o.constant = constant;
    const QString qualified = Joined(level.owner, name);
    const QString own = file_ + QStringLiteral(": ") + qualified;
    if (level.kind == ScopeKind::Block) {
      o.shape = QStringLiteral("function-local static");
      o.key = own;
    } else if (level.kind == ScopeKind::Class || name.contains(QLatin1String("::"))) {
      o.shape = QStringLiteral("class static");
      o.key = qualified;
    } else {
      o.shape = QStringLiteral("namespace scope");
      o.key = !header_ && (level.internal || isStatic || macro) ? own : qualified;
    }
    found_.push_back(o);
  }

  QString file_;
  bool header_;
  std::vector<StaticObject> found_;
};

std::vector<StaticObject> StaticObjectsIn(const QString& source, const QString& file) {
  return SourceReader(file).Read(source);
}

// Every global of src/ that can change, by its key, with the file that
// declares it: a header where one does (headers are read first).
struct Global {
  QString file;
  QString shape;
};

QMap<QString, Global> ProgramGlobals() {
  QMap<QString, Global> out;
  const QString src = SourceRoot() + QStringLiteral("/src");
  for (const char* pattern : {"*.h", "*.cpp"}) {
    QStringList files;
    QDirIterator it(src, {QLatin1String(pattern)}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) files << it.next();
    files.sort();
    for (const QString& path : files) {
      const QString rel = QStringLiteral("src/") + QDir(src).relativeFilePath(path);
      for (const StaticObject& o : StaticObjectsIn(ReadAll(path), rel))
        if (!o.constant && !out.contains(o.key)) out.insert(o.key, Global{rel, o.shape});
    }
  }
  return out;
}

// The headers the architecture's "Globals" names, in backquotes.
QSet<QString> HeadersNamedInTheArchitecture() {
  const QString doc = ReadAll(SourceRoot() + QStringLiteral("/docs/architecture.md"));
  const qsizetype start = doc.indexOf(QStringLiteral("\n## Globals\n"));
  const qsizetype end = doc.indexOf(QStringLiteral("\n## "), start + 1);
  QSet<QString> out;
  if (start < 0) return out;
  static const QRegularExpression header(QStringLiteral("`(src/[A-Za-z0-9_/]+\\.h)`"));
  QRegularExpressionMatchIterator m = header.globalMatch(doc.mid(start, end - start));
  while (m.hasNext()) out.insert(m.next().captured(1));
  return out;
}

// The reader itself, fed each shape a global can take as text: each is
// found, under the name the lists use, and nothing that is no global is.
TEST(CaseStateList, TheReaderFindsEveryShapeOfGlobal) {
  struct Shape {
    const char* file;
    const char* source;
    QStringList found;
  };
  const Shape shapes[] = {
      {"src/a/A.h", "extern int Count;", {"Count"}},
      {"src/a/A.h", "extern QString Name, Other;", {"Name", "Other"}},
      {"src/a/A.h", "inline std::array<std::array<float, 7>, 7> Grid = {};", {"Grid"}},
      {"src/a/A.h", "static int FileCount;", {"FileCount"}},
      {"src/a/A.h", "extern std::function<void(int)> Hook;", {"Hook"}},
      {"src/a/A.h", "extern std::map<QString, std::function<bool(const QString&, int)>> Hooks;", {"Hooks"}},
      {"src/a/A.h", "extern std::array<\n    float,\n    3>\n  Limits;", {"Limits"}},
      {"src/a/A.h", "namespace print {\n  extern int LongParagraphChars;\n}", {"print::LongParagraphChars"}},
      {"src/a/A.h", "namespace a::b {\nnamespace c {\n    inline QString Deep;\n}\n}", {"a::b::c::Deep"}},
      {"src/a/A.h", "class Form : public QWidget {\n  Q_OBJECT\n public:\n  static int Count;\n"
                    "  inline static QString Last;\n private slots:\n  static Form* s_last;\n};",
       {"Form::Count", "Form::Last", "Form::s_last"}},
      {"src/a/A.h", "struct Outer {\n  struct Inner {\n    static std::vector<int> Seen;\n  };\n};",
       {"Outer::Inner::Seen"}},
      {"src/a/A.h", "template <class T>\nstruct Cache {\n  static T Last;\n};", {"Cache::Last"}},
      {"src/a/A.cpp", "int Count = 0;", {"Count"}},
      {"src/a/A.cpp", "QString Name;\nint Form::Count = 1;", {"Name", "Form::Count"}},
      {"src/a/A.cpp", "namespace {\nstd::optional<QString> g_answer;\n}", {"src/a/A.cpp: g_answer"}},
      {"src/a/A.cpp", "static std::map<int, std::pair<int, int>> s_cache;", {"src/a/A.cpp: s_cache"}},
      {"src/a/A.cpp", "thread_local int t_depth;", {"t_depth"}},
      {"src/a/A.cpp", "constinit int Ready = 0;", {"Ready"}},
      {"src/a/A.cpp", "float Shares[3] = {}, *Current = nullptr;", {"Shares", "Current"}},
      {"src/a/A.cpp", "void (*OnSave)(const QString&) = nullptr;", {"OnSave"}},
      {"src/a/A.cpp", "static struct {\n  int x;\n} s_last;", {"src/a/A.cpp: s_last"}},
      {"src/a/A.cpp", "const char* LastTitle = \"a;b{\";", {"LastTitle"}},  // the pointer can change
      {"src/a/A.cpp", "extern \"C\" {\nint c_count;\n}", {"c_count"}},
      {"src/a/A.cpp", "QString Title(QStringLiteral(\"x\"));", {"Title"}},
      {"src/a/A.cpp", "template <class T>\nT Largest = T{};", {"Largest"}},
      {"src/a/A.cpp", "Q_GLOBAL_STATIC(QString, g_text);", {"src/a/A.cpp: g_text"}},
      {"src/a/A.cpp", "QHash<QString, int>& Known() {\n  static QHash<QString, int> known;\n  return known;\n}",
       {"src/a/A.cpp: Known()::known"}},
      {"src/a/A.cpp", "void Form::Draw() const {\n  if (x) {\n    static int calls = 0;\n  }\n}",
       {"src/a/A.cpp: Form::Draw()::calls"}},
      {"src/a/A.cpp", "Form::Form() : QWidget(nullptr), count_{0} {\n  static int made;\n}",
       {"src/a/A.cpp: Form::Form()::made"}},
      {"src/a/A.cpp", "int Next() {\n  static auto* counter = new int{0};\n  static std::vector<int> seen{1, 2};\n"
                      "  return ++*counter;\n}",
       {"src/a/A.cpp: Next()::counter", "src/a/A.cpp: Next()::seen"}},
      {"src/a/A.h", "class Form {\n  void Show() {\n    static QPointer<Form> last;\n  }\n};",
       {"src/a/A.h: Form::Show()::last"}},
  };
  for (const Shape& shape : shapes) {
    QStringList found;
    for (const StaticObject& o : StaticObjectsIn(QString::fromLatin1(shape.source), QLatin1String(shape.file)))
      if (!o.constant) found << o.key;
    EXPECT_EQ(found, shape.found) << shape.file << ":\n" << shape.source;
  }

  // Constants, functions, members, locals, references, types and what a
  // comment, a literal or the preprocessor holds.
  const char* const none[] = {
      "const int kA = 1;",
      "constexpr double kB = 2;",
      "static const QString kC = QStringLiteral(\"c\");",
      "const char* const kD[] = {\"a\"};",
      "extern const int kE;",
      "inline constexpr int kF = 3;",
      "const std::map<int, std::function<void()>> kG{};",
      "int Count();",
      "QString Title(const QString& s, int width = 0);",
      "std::function<void()> Hook();",
      "static Form& Get() {\n  return *f;\n}",
      "extern void Run();",
      "void Set(int) noexcept;",
      "auto Next() -> int;",
      "bool operator==(const A&, const B&);",
      "QStringList Lines(QString);",
      "struct S {\n  int member = 0;\n  QString name;\n  static int Count();\n  static constexpr int kMax = 5;\n"
      "  static const QString kName;\n};",
      "void F() {\n  int local = 0;\n  QString text{\"a\"};\n  for (int i = 0; i < 3; ++i) {}\n"
      "  static const QRegularExpression re(QStringLiteral(\"x\"));\n  auto f = [] { return 1; };\n}",
      "using Map = std::map<int, int>;",
      "typedef int Id;",
      "enum class Kind { A, B };",
      "class Form;",
      "template <class T>\nT Max(T a, T b);",
      "static_assert(sizeof(int) == 4);",
      "template <class T>\nconcept Real = std::same_as<T, float>;",
      "static Foo& shared = Get();",
      "// int Commented;\n/* int Also; */",
      "#define DECLARE \\\n  int Defined;\n",
      "const char* Text() { return \"int x; static int y;\"; }",
      "namespace a = b::c;",
  };
  for (const char* source : none)
    for (const StaticObject& o : StaticObjectsIn(QString::fromLatin1(source), QStringLiteral("src/a/A.cpp")))
      EXPECT_TRUE(o.constant) << o.key.toStdString() << " found in:\n" << source;
}

TEST(CaseStateList, EveryGlobalIsCaseStateOrNamedAsNot) {
  const QMap<QString, Global> globals = ProgramGlobals();
  // The reading finds what it must (a file's path or layout changed).
  ASSERT_EQ(globals.value(QStringLiteral("MaintResults")).file, QStringLiteral("src/maintenance/MaintenanceGlobals.h"));
  ASSERT_EQ(globals.value(QStringLiteral("OtherSpouseBus")).file, QStringLiteral("src/income/BusinessItems.h"));
  ASSERT_EQ(globals.value(QStringLiteral("ChildAgesByTier")).file, QStringLiteral("src/case/CaseGlobals.h"));
  ASSERT_TRUE(globals.contains(QStringLiteral("src/platform/Form.cpp: activeForm()::f")));
  ASSERT_FALSE(globals.contains(QStringLiteral("SingleLifeTable")));  // a constant

  const QStringList caseState = CaseState::GlobalNames();
  QSet<QString> notCaseState;
  for (const CaseState::NotCaseState& g : CaseState::GlobalsNotCaseState()) {
    const QString name = QString::fromLatin1(g.name);
    EXPECT_FALSE(QString::fromLatin1(g.why).trimmed().isEmpty()) << g.name << " is named without why";
    EXPECT_FALSE(caseState.contains(name)) << g.name << " is named both case state and not";
    EXPECT_FALSE(notCaseState.contains(name)) << g.name << " is named twice";
    notCaseState.insert(name);
  }
  for (auto it = globals.cbegin(); it != globals.cend(); ++it)
    EXPECT_TRUE(caseState.contains(it.key()) || notCaseState.contains(it.key()))
        << it.key().toStdString() << " (" << it.value().shape.toStdString() << ", " << it.value().file.toStdString()
        << ") is neither in CaseState's list nor named there as no part of a case";
  // A piece of the case is a global a header shares, which the list reaches;
  // neither list keeps a name that is gone.
  for (const QString& name : caseState)
    EXPECT_TRUE(globals.contains(name) && globals.value(name).file.endsWith(QLatin1String(".h")))
        << name.toStdString() << " is no global of a header";
  for (const QString& name : notCaseState) EXPECT_TRUE(globals.contains(name)) << name.toStdString() << " is no global";
}

TEST(CaseStateList, NothingElseIsGlobal) {
  const QSet<QString> named = HeadersNamedInTheArchitecture();
  ASSERT_TRUE(named.contains(QStringLiteral("src/case/CaseGlobals.h")));
  QSet<QString> holding;
  const QMap<QString, Global> globals = ProgramGlobals();
  for (auto it = globals.cbegin(); it != globals.cend(); ++it) {
    if (!it.value().file.endsWith(QLatin1String(".h")) || it.value().shape == QLatin1String("function-local static"))
      continue;
    holding.insert(it.value().file);
    EXPECT_TRUE(named.contains(it.value().file))
        << it.key().toStdString() << " lies in " << it.value().file.toStdString()
        << ", which docs/architecture.md does not name under \"Globals\"";
  }
  for (const QString& header : named)
    EXPECT_TRUE(holding.contains(header)) << header.toStdString() << " is named under \"Globals\" and holds none";
}

// The tests' reset goes through the same list: a case's maintenance run,
// score and award do not pass to the next test.
TEST(CaseStateList, TheTestsResetTakesAwayTheMaintenanceRunOfTheTestBefore) {
  MaintResults.CaseScore = 45.86f;
  MaintResults.MaintAward = 5415.12f;
  MaintResults.CaseAssessment = "the earlier case";
  ResetCaseGlobals();
  EXPECT_EQ(MaintResults.CaseScore, 0.0f);
  EXPECT_EQ(MaintResults.MaintAward, 0.0f);
  EXPECT_TRUE(MaintResults == MaintenanceResults{});
}

class CaseStateWindowMembers : public WindowTest {};

// The maintenance window's maintenance in force (what the express window's
// box held when the request opened it, which Return puts back on a notice)
// is the case's: a command that restores the case restores it too.
TEST_F(CaseStateWindowMembers, TheMaintenanceWindowsMaintenanceInForceIsCaseState) {
  Form3& maint = Forms::Get<Form3>();
  maint.SetMaintenanceInForce(QStringLiteral("$1,000"));
  const CaseState found = CaseState::Capture();
  maint.SetMaintenanceInForce(QStringLiteral("$2,500"));
  EXPECT_EQ(CaseState::Differences(found, CaseState::Capture()), QStringList{QStringLiteral("Form3.MaintenanceInForce")});
  found.Restore();
  EXPECT_EQ(maint.MaintenanceInForce(), QStringLiteral("$1,000"));
}

}  // namespace
