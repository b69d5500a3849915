/*
 * Builds the message box for a start that cannot simply go on, and the matching log line, from one
 * table of wordings. The constructor and logText both look up the row by kind and fill in the
 * folder or file and the detail, so the dialog and the log stay in step.
 */
#include "StartNotice.h"

#include <QDir>
#include <QPushButton>

namespace Nestra {

namespace {

// One row of the table. The text is shown as it is, without placeholders; advice and log go
// through fill.
struct Words
{
    const char* text;
    const char* advice;
    const char* log;
    bool offersContinue;
};

// By kind; %1 is the folder or file, %2 the detail.
const Words& wordsFor(StartNotice::Kind kind)
{
    // The rows stand in the order of StartNotice::Kind, whose value is the index. A new kind needs
    // its row at the same position.
    static const Words words[] = {
        {"Ombrel is already running with this data folder.",
         "%1\n\nUse the Ombrel that is running, or quit it before starting Ombrel again.",
         "Ombrel is already running with the data folder %1; this start ends without using it", false},
        {"Ombrel cannot make sure that it alone uses this data folder.",
         "%1\n\n%2\n\nAnother Ombrel using it at the same time, as another user or on another computer "
         "that shares it, would go unnoticed, and the two could undo each other's changes to your saved "
         "systems. Continue only if no other Ombrel uses it.",
         "%2; another start could use the data folder %1 at the same time", true},
        {"Ombrel cannot read its settings.",
         "%1 is %2, not a plain file.\n\nOmbrel cannot start until it is moved away. Move it elsewhere "
         "or delete it, then start Ombrel again.",
         "The settings file %1 is %2, not a plain file: Ombrel cannot start until it is moved away", false},
    };
    return words[static_cast<int>(kind)];
}

QString fill(const char* pattern, const QString& subject, const QString& detail)
{
    const QString text = QString::fromLatin1(pattern);
    const QString path = QDir::toNativeSeparators(subject);
    // The two-argument arg replaces both markers in one pass, so a path that itself contains "%2"
    // is not filled in again. Patterns without %2 take the path alone, as a surplus argument would
    // make Qt warn.
    return text.contains(QLatin1String("%2")) ? text.arg(path, detail) : text.arg(path);
}

} // namespace

StartNotice::StartNotice(Kind kind, const QString& subject, const QString& detail, QWidget* parent)
    : QMessageBox(parent)
    , m_kind(kind)
{
    const Words& words = wordsFor(kind);
    setIcon(QMessageBox::Warning);
    setWindowTitle(QStringLiteral("Ombrel"));
    setText(QLatin1String(words.text));
    setInformativeText(fill(words.advice, subject, detail));
    m_quit = addButton(QStringLiteral("Quit"), QMessageBox::RejectRole);
    // Escape and closing the window count as Quit, also when Continue is offered and becomes the
    // default below.
    setEscapeButton(m_quit);
    setDefaultButton(m_quit);
    if (words.offersContinue) {
        m_continue = addButton(QStringLiteral("Continue"), QMessageBox::AcceptRole);
        setDefaultButton(m_continue);
    }
}

QString StartNotice::logText(Kind kind, const QString& subject, const QString& detail)
{
    return fill(wordsFor(kind).log, subject, detail);
}

} // namespace Nestra
