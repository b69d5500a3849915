#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <iterator>

// Qt 5.15's QSaveFile and QSettings report success after a write the disk refused, and a plain
// QFile leaves a torn file behind a crash: every file of the application is written through
// the checked writer (common/AtomicFileWriter) or, for the settings stores, through
// PrivateSettingsFile. This reads the application's sources and names every other write.
namespace {

const char* const SourceRoot = OMBREL_SOURCE_ROOT;

// The application's code: the object layer, the shared helpers and the protocol library,
// without tests, fuzz targets and benchmarks, and without the two writers themselves.
QStringList applicationSources()
{
    QStringList files;
    for (const char* folder : {"src", "common", "protocol"}) {
        QDirIterator it(QString::fromLatin1(SourceRoot) + QLatin1Char('/') + QLatin1String(folder),
                        {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (path.contains(QLatin1String("/tests/")) || path.contains(QLatin1String("/fuzz/")) ||
                path.contains(QLatin1String("/benchmarks/")) ||
                path.contains(QLatin1String("/AtomicFileWriter.")) ||
                path.contains(QLatin1String("/PrivateSettingsFile."))) {
                continue;
            }
            files.append(path);
        }
    }
    return files;
}

// The code of a file, comments blanked out, as lines.
QStringList codeLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << path.toStdString();
        return {};
    }
    QString text = QString::fromUtf8(file.readAll());
    static const QRegularExpression block(QStringLiteral(R"(/\*.*?\*/)"),
                                          QRegularExpression::DotMatchesEverythingOption);
    text.replace(block, QStringLiteral(" "));
    QStringList lines = text.split(QLatin1Char('\n'));
    static const QRegularExpression lineComment(QStringLiteral(R"(//.*$)"));
    for (QString& line : lines) {
        line.remove(lineComment);
    }
    return lines;
}

// "<file>:<line>: <code>" for every write that bypasses the checked writers.
QStringList uncheckedWrites(const QString& path)
{
    static const QStringList patterns = {
        QStringLiteral(R"(\bQSaveFile\b)"),
        QStringLiteral(R"(\bQSettings\s*\([^;]*\)\s*\.\s*(setValue|remove|clear)\s*\()"),
        QStringLiteral(R"(\.open\s*\([^;]*\b(WriteOnly|ReadWrite|Append|Truncate)\b)"),
        QStringLiteral(R"(\bQFile::copy\s*\()"),
        QStringLiteral(R"(\b(std::)?ofstream\b|\bstd::ios::(out|app|trunc)\b)"),
        QStringLiteral(R"(\bfopen\s*\([^;]*"[wa+])"),
        QStringLiteral(R"(\bO_(WRONLY|RDWR|CREAT)\b)"),
    };
    static const QRegularExpression settingsVariable(QStringLiteral(R"(\bQSettings\s*&?\s+(\w+)\s*[({;=])"));
    const QStringList lines = codeLines(path);
    QStringList settingsNames;
    for (const QString& line : lines) {
        auto matches = settingsVariable.globalMatch(line);
        while (matches.hasNext()) {
            settingsNames.append(QRegularExpression::escape(matches.next().captured(1)));
        }
    }
    // One expression per file: the fixed rules, and a write through any settings variable it
    // declares.
    QStringList rules = patterns;
    if (!settingsNames.isEmpty()) {
        settingsNames.removeDuplicates();
        rules.append(QStringLiteral(R"(\b(%1)\s*(\.|->)\s*(setValue|remove|clear)\s*\()")
                         .arg(settingsNames.join(QLatin1Char('|'))));
    }
    const QRegularExpression write(QStringLiteral("(?:%1)").arg(rules.join(QStringLiteral(")|(?:"))));
    QStringList found;
    for (int i = 0; i < lines.size(); ++i) {
        const QString& line = lines.at(i);
        if (write.match(line).hasMatch()) {
            found.append(QStringLiteral("%1:%2: %3")
                             .arg(path.mid(int(qstrlen(SourceRoot)) + 1))
                             .arg(i + 1)
                             .arg(line.trimmed()));
        }
    }
    return found;
}

// Opens for writing of files that are never written, by file and code: the data folder's lock
// file, which a network file system locks only through a descriptor open for writing, and which
// is made where missing without ever replacing or truncating one that is there.
const struct
{
    const char* file;
    const char* code;
} NeverWritten[] = {
    {"src/app/App/DataFolderLock.cpp",
     "constexpr int FileFlags = O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC;"},
};

bool neverWritten(const QString& finding)
{
    return std::any_of(std::begin(NeverWritten), std::end(NeverWritten), [&](const auto& open) {
        return finding.startsWith(QLatin1String(open.file) + QLatin1Char(':')) &&
               finding.endsWith(QStringLiteral(": ") + QLatin1String(open.code));
    });
}

} // namespace

TEST(CheckedWrites, NoFileIsWrittenPastTheCheckedWriters)
{
    const QStringList sources = applicationSources();
    ASSERT_GT(sources.size(), 100) << "the sources were not found under " << SourceRoot;
    QStringList found;
    int exempt = 0;
    for (const QString& path : sources) {
        for (const QString& finding : uncheckedWrites(path)) {
            if (neverWritten(finding)) {
                ++exempt;
            } else {
                found.append(finding);
            }
        }
    }
    EXPECT_TRUE(found.isEmpty()) << found.join(QLatin1Char('\n')).toStdString();
    // Each exemption still names code that is there.
    EXPECT_EQ(exempt, int(std::size(NeverWritten)));
}

// The rules find what they are meant to find, and leave reads and the checked writers alone.
TEST(CheckedWrites, TheRulesTellWritesFromReads)
{
    const struct
    {
        const char* code;
        bool write;
    } cases[] = {
        {"QSaveFile file(path);", true},
        {"QSettings().setValue(key(), value);", true},
        {"QSettings settings(org, app);\nsettings.beginGroup(g);\nsettings.setValue(k, v);", true},
        {"QSettings s;\ns.remove(k);", true},
        {"if (!m_imageFile.open(QIODevice::WriteOnly)) {", true},
        {"file.open(QIODevice::ReadWrite | QIODevice::Truncate);", true},
        {"QFile::copy(from, to);", true},
        {"std::ofstream out(path);", true},
        {"FILE* f = fopen(name, \"wb\");", true},
        {"const int fd = ::open(p, O_WRONLY | O_CREAT, 0600);", true},
        {"return QSettings().value(key, fallback);", false},
        {"QSettings settings(org, app);\nm_digest = settings.value(k).toString();", false},
        {"PrivateSettingsFile store(path);\nstore.setValue(key, value);", false},
        {"if (!file.open(QIODevice::ReadOnly)) {", false},
        {"m_file = std::fopen(fileName, \"rb\");", false},
        {"eq->bypassSV().setValue(1.0); // QSettings().setValue is not used here", false},
    };
    QTemporaryDir folder;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const QString path = folder.path() + QStringLiteral("/Case.cpp");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.code);
        file.close();
        EXPECT_EQ(!uncheckedWrites(path).isEmpty(), c.write);
    }
}
