/*
 * Translates a load message by trying a fixed list of whole-text patterns in order. The first call
 * compiles the patterns of kRules into an array with the same indexes, and later calls reuse it. A
 * match picks the German template at its index and fills in what the groups captured; without a
 * match the text comes back in English. A new or reworded message therefore needs a rule here, or
 * it is shown untranslated.
 */
#include "platform/qt/load_message_german.h"

#include <QRegularExpression>
#include <array>

namespace qorvex::qt {
namespace {

// The English side is a regular expression, so a literal dot, parenthesis or plus sign must be
// escaped there. The German side is plain text in which only a backslash followed by a digit is
// special.
struct Rule {
  const char* english;  // the whole text, the variable parts as groups
  const char* german;   // with \1, \2 for those groups
};

// The first rule that matches the whole text applies.
constexpr std::array kRules = {
    Rule{"no such file or directory", "Datei oder Ordner nicht gefunden"},
    Rule{"the project is open already", "das Projekt ist schon ge\u00f6ffnet"},
    Rule{"not a \\.vbp, \\.vbg or directory", "weder eine .vbp- noch eine .vbg-Datei noch ein Ordner"},
    Rule{"no \\.vbp file below this directory", "keine .vbp-Datei in diesem Ordner"},
    Rule{"not a Visual Basic project \\(no component line and no Type= line\\)",
         "kein Visual Basic-Projekt (keine Komponentenzeile und keine Type=-Zeile)"},
    Rule{"component line names no file", "die Komponentenzeile nennt keine Datei"},
    Rule{"project line names no file", "die Projektzeile nennt keine Datei"},
    Rule{"file not found: (.*)", "Datei nicht gefunden: \\1"},
    Rule{"project not found: (.*)", "Projekt nicht gefunden: \\1"},
    Rule{"project is a directory: (.*)", "das Projekt ist ein Ordner: \\1"},
    Rule{"a group lists projects, not groups: (.*)",
         "eine Gruppe nennt Projekte, keine Gruppen: \\1"},
    Rule{"cannot read this directory: (.*)", "der Ordner ist nicht lesbar: \\1"},
    Rule{"cannot read directory (.*): (.*)", "der Ordner \\1 ist nicht lesbar: \\2"},
    Rule{"cannot read: (.*)", "nicht lesbar: \\1"},
    Rule{"cannot read (.*): (.*)", "\\1 ist nicht lesbar: \\2"},
    Rule{"unknown code page '(.*)', reading WINDOWS-1252",
         "unbekannte Codepage \u201e\\1\u201c, gelesen als WINDOWS-1252"},
    Rule{"designer block not closed by End: the code below it is hidden",
         "Designer-Block ohne End: der Code darunter ist verborgen"},
    Rule{"more than (\\d+) components: the project is not loaded",
         "mehr als \\1 Komponenten: das Projekt wird nicht geladen"},
    Rule{"more than (\\d+) lines: the file is not loaded",
         "mehr als \\1 Zeilen: die Datei wird nicht geladen"},
    Rule{"more than (\\d+) projects: the rest are not loaded",
         "mehr als \\1 Projekte: die \u00fcbrigen werden nicht geladen"},
    Rule{"a line longer than (\\d+) characters: the rest of it is ignored",
         "eine Zeile l\u00e4nger als \\1 Zeichen: ihr Rest wird \u00fcbergangen"},
    Rule{"the project's name is longer than (\\d+) characters, cut to (\\d+)",
         "der Projektname ist l\u00e4nger als \\1 Zeichen, gek\u00fcrzt auf \\2"},
    Rule{"the component's name is longer than (\\d+) characters, cut to (\\d+)",
         "der Komponentenname ist l\u00e4nger als \\1 Zeichen, gek\u00fcrzt auf \\2"},
    Rule{"a name longer than (\\d+) characters, cut to (\\d+)",
         "ein Name l\u00e4nger als \\1 Zeichen, gek\u00fcrzt auf \\2"},
    Rule{"the component's name holds a control character, read as U\\+FFFD: (.*)",
         "der Komponentenname enth\u00e4lt ein Steuerzeichen, gelesen als U+FFFD: \\1"},
    Rule{"expression cannot be read, counted as 0: (.*)",
         "Ausdruck nicht lesbar, gilt als 0: \\1"},
    Rule{"#If nested deeper than (\\d+) levels: the block is not compiled",
         "#If tiefer als \\1 Ebenen verschachtelt: der Block wird nicht kompiliert"},
};

}  // namespace

QString GermanLoadText(const std::string& text) {
  // Built on the first call and never freed, so no destructor runs at exit. Index k here must stay
  // index k of kRules.
  static const auto* const kPatterns = [] {
    auto* patterns = new std::array<QRegularExpression, kRules.size()>;
    for (size_t k = 0; k < kRules.size(); ++k) {
      (*patterns)[k] = QRegularExpression(
          QRegularExpression::anchoredPattern(QString::fromUtf8(kRules[k].english)),
          QRegularExpression::DotMatchesEverythingOption);
    }
    return patterns;
  }();
  const QString english = QString::fromStdString(text);
  // Order matters where several rules fit: "cannot read directory D: R" also fits the later
  // "cannot read (.*): (.*)", which would capture "directory D" as its first group.
  for (size_t k = 0; k < kRules.size(); ++k) {
    // The groups are greedy, so a text with several colons splits at the last one: "cannot read a:
    // b: c" gives "a: b" and "c".
    const QRegularExpressionMatch match = (*kPatterns)[k].match(english);
    if (!match.hasMatch()) continue;
    // One pass, so that a captured part is never read as a template.
    const QString templ = QString::fromUtf8(kRules[k].german);
    QString german;
    for (qsizetype i = 0; i < templ.size(); ++i) {
      if (templ[i] == u'\\' && i + 1 < templ.size() && templ[i + 1].isDigit()) {
        // Steps over the digit as well as the backslash. One digit is read, so a template can name
        // groups up to 9. With "more than 500 lines: the file is not loaded", \1 becomes "500" and
        // the result starts "mehr als 500 Zeilen".
        german += match.captured(templ[++i].digitValue());
      } else {
        german += templ[i];
      }
    }
    return german;
  }
  return english;
}

}  // namespace qorvex::qt
