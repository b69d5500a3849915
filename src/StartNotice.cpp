#include "StartNotice.h"

#include <QDir>
#include <QPushButton>

namespace Nestra {

namespace {

struct Words
{
    const char* text;
    const char* advice;
    const char* log;
    bool offersContinue;
};

// %1 is the folder, %2 the reason.
const Words& wordsFor(StartNotice::Kind kind)
{
    static const Words alreadyRunning{
        "Ombrel is already running with this data folder.",
        "%1\n\nUse the Ombrel that is running, or quit it before starting Ombrel again.",
        "Ombrel is already running with the data folder %1; this start ends without using it", false};
    static const Words unguarded{
        "Ombrel cannot make sure that it alone uses this data folder.",
        "%1\n\n%2\n\nAnother Ombrel using it at the same time, as another user or on another computer that "
        "shares it, would go unnoticed, and the two could undo each other's changes to your saved systems. "
        "Continue only if no other Ombrel uses it.",
        "%2; another start could use the data folder %1 at the same time", true};
    return kind == StartNotice::Kind::AlreadyRunning ? alreadyRunning : unguarded;
}

QString fill(const char* pattern, const QString& dataFolder, const QString& reason)
{
    const QString text = QString::fromLatin1(pattern);
    const QString folder = QDir::toNativeSeparators(dataFolder);
    return text.contains(QLatin1String("%2")) ? text.arg(folder, reason) : text.arg(folder);
}

} // namespace

StartNotice::StartNotice(Kind kind, const QString& dataFolder, const QString& reason, QWidget* parent)
    : QMessageBox(parent)
    , m_kind(kind)
{
    const Words& words = wordsFor(kind);
    setIcon(QMessageBox::Warning);
    setWindowTitle(QStringLiteral("Ombrel"));
    setText(QLatin1String(words.text));
    setInformativeText(fill(words.advice, dataFolder, reason));
    m_quit = addButton(QStringLiteral("Quit"), QMessageBox::RejectRole);
    setEscapeButton(m_quit);
    setDefaultButton(m_quit);
    if (words.offersContinue) {
        m_continue = addButton(QStringLiteral("Continue"), QMessageBox::AcceptRole);
        setDefaultButton(m_continue);
    }
}

QString StartNotice::logText(Kind kind, const QString& dataFolder, const QString& reason)
{
    return fill(wordsFor(kind).log, dataFolder, reason);
}

} // namespace Nestra
