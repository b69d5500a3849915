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
// PrivateSettingsFile. A plain QFile's or stream's opening waits without end on a named pipe in
// a file's place, and so does a QSettings's, which opens every file of its store as it is made:
// every file is read through the plain-file reader (common/PlainFileReader), which reads plain
// files alone and never waits, and every settings store through SettingsStoreReader, which reads
// its files so and has QSettings parse only copies of their bytes. This reads the application's
// sources and names every other write and read.
namespace {

const char* const SourceRoot = OMBREL_SOURCE_ROOT;

// The application's code: the object layer, the shared helpers and the protocol library,
// without tests, fuzz targets and benchmarks, and without the files named in `left`.
QStringList applicationSources(const QStringList& left)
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
                std::any_of(left.begin(), left.end(),
                            [&](const QString& name) { return path.contains(name); })) {
                continue;
            }
            files.append(path);
        }
    }
    return files;
}

// The writers themselves.
QStringList sourcesThatWrite()
{
    return applicationSources(
        {QStringLiteral("/AtomicFileWriter."), QStringLiteral("/PrivateSettingsFile.")});
}

// The reader itself.
QStringList sourcesThatRead()
{
    return applicationSources({QStringLiteral("/PlainFileReader.")});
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

// "<file>:<line>: <code>" for every line that one of the rules matches.
QStringList linesMatching(const QString& path, const QStringList& lines, const QStringList& rules)
{
    const QRegularExpression rule(QStringLiteral("(?:%1)").arg(rules.join(QStringLiteral(")|(?:"))));
    QStringList found;
    for (int i = 0; i < lines.size(); ++i) {
        const QString& line = lines.at(i);
        if (rule.match(line).hasMatch()) {
            found.append(QStringLiteral("%1:%2: %3")
                             .arg(path.mid(int(qstrlen(SourceRoot)) + 1))
                             .arg(i + 1)
                             .arg(line.trimmed()));
        }
    }
    return found;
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
    return linesMatching(path, lines, rules);
}

// "<file>:<line>: <code>" for every read that bypasses the plain-file reader: a QFile, stream or
// descriptor opened to read by path, or a QSettings made. Folders, opened with O_DIRECTORY, are
// not read this way.
QStringList uncheckedReads(const QString& path)
{
    static const QStringList rules = {
        QStringLiteral(R"(\.open\s*\([^;]*\bReadOnly\b)"),
        QStringLiteral(R"((?<!class )\bQSettings\s*(\w+\s*)?[({;])"),
        QStringLiteral(R"(\b(std::)?ifstream\b)"),
        QStringLiteral(R"(\bfopen\s*\()"),
        QStringLiteral(R"(\bO_RDONLY\b(?![^;]*\bO_DIRECTORY\b))"),
    };
    return linesMatching(path, codeLines(path), rules);
}

// Code the rules let through, by file and code.
struct Exemption
{
    const char* file;
    const char* code;
};

// Opens for writing of files that are never written: the data folder's lock file, which a
// network file system locks only through a descriptor open for writing, and which is made where
// missing without ever replacing or truncating one that is there.
const Exemption NeverWritten[] = {
    {"src/app/App/DataFolderLock.cpp",
     "constexpr int FileFlags = O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC;"},
};

// Reads of the application's own resources (":/..."), which lie in the program, not on a disk:
// the built-in presets, the splash picture and the device definitions. Parses of the settings
// writer's and reader's own scratch copies, made by them an instant before, for this user alone.
const Exemption ResourcesRead[] = {
    {"src/mixerlink/MixerLink/OfflinePresets.cpp", "if (!file.open(QIODevice::ReadOnly)) {"},
    {"src/frame/RawPicture.cpp", "if (!file.open(QIODevice::ReadOnly)) {"},
    {"src/models/loudspeakers/Model/loudspeakers/TraveskInformation.cpp",
     "if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {"},
    {"src/frame/PrivateSettingsFile.cpp",
     "if (QSettings(copy.fileName(), QSettings::IniFormat).status() == QSettings::FormatError) {"},
    {"src/frame/PrivateSettingsFile.cpp", "QSettings edit(scratch.fileName(), QSettings::IniFormat);"},
    {"src/frame/PrivateSettingsFile.cpp", "QSettings check(scratch.fileName(), QSettings::IniFormat);"},
    {"src/frame/SettingsStoreReader.cpp", "const QSettings parsed(copy.fileName(), QSettings::IniFormat);"},
};

// Every finding of the rule in the sources but the exempted code, each exemption of which must
// still name code that is there.
template <std::size_t Count>
void expectNothingBut(const QStringList& sources, QStringList (*rule)(const QString&),
                      const Exemption (&exemptions)[Count])
{
    ASSERT_GT(sources.size(), 100) << "the sources were not found under " << SourceRoot;
    QStringList found;
    int exempt = 0;
    for (const QString& path : sources) {
        for (const QString& finding : rule(path)) {
            const bool exempted =
                std::any_of(std::begin(exemptions), std::end(exemptions), [&](const Exemption& e) {
                    return finding.startsWith(QLatin1String(e.file) + QLatin1Char(':')) &&
                           finding.endsWith(QStringLiteral(": ") + QLatin1String(e.code));
                });
            if (exempted) {
                ++exempt;
            } else {
                found.append(finding);
            }
        }
    }
    EXPECT_TRUE(found.isEmpty()) << found.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(exempt, int(Count));
}

} // namespace

TEST(CheckedWrites, NoFileIsWrittenPastTheCheckedWriters)
{
    expectNothingBut(sourcesThatWrite(), &uncheckedWrites, NeverWritten);
}

TEST(CheckedReads, NoFileIsReadPastThePlainFileReader)
{
    expectNothingBut(sourcesThatRead(), &uncheckedReads, ResourcesRead);
}

// The rules find what they are meant to find: writes, reads of files, and neither where the
// checked writers, the reader or a folder's opening are used.
TEST(CheckedWrites, TheRulesTellWritesFromReads)
{
    const struct
    {
        const char* code;
        bool write;
        bool read;
    } cases[] = {
        {"QSaveFile file(path);", true, false},
        {"QSettings().setValue(key(), value);", true, true},
        {"QSettings settings(org, app);\nsettings.beginGroup(g);\nsettings.setValue(k, v);", true, true},
        {"QSettings s;\ns.remove(k);", true, true},
        {"if (!m_imageFile.open(QIODevice::WriteOnly)) {", true, false},
        {"file.open(QIODevice::ReadWrite | QIODevice::Truncate);", true, false},
        {"QFile::copy(from, to);", true, false},
        {"std::ofstream out(path);", true, false},
        {"FILE* f = fopen(name, \"wb\");", true, true},
        {"const int fd = ::open(p, O_WRONLY | O_CREAT, 0600);", true, false},
        {"return QSettings().value(key, fallback);", false, true},
        {"QSettings settings(org, app);\nm_digest = settings.value(k).toString();", false, true},
        {"const QSettings current{org, app};", false, true},
        {"QSettings edit(scratch.fileName(), QSettings::IniFormat);", false, true},
        {"return SettingsStoreReader().value(key, fallback);", false, false},
        {"#include <QSettings>\nclass QSettings;\nstd::unique_ptr<QSettings> m_settings;", false, false},
        {"PrivateSettingsFile store(path);\nstore.setValue(key, value);", false, false},
        {"if (!file.open(QIODevice::ReadOnly)) {", false, true},
        {"in.open(descriptor, QIODevice::ReadOnly, QFileDevice::DontCloseHandle)", false, true},
        {"m_file = std::fopen(fileName, \"rb\");", false, true},
        {"std::ifstream in(path, std::ios::binary);", false, true},
        {"const int fd = ::openat(folder, name, O_RDONLY | O_CLOEXEC);", false, true},
        {"const int fd = ::openat(folder, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);", false,
         false},
        {"const auto read = Ombrel::PlainFileReader::read(path, MaxSize);", false, false},
        {"eq->bypassSV().setValue(1.0); // QSettings().setValue is not used here", false, false},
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
        EXPECT_EQ(!uncheckedReads(path).isEmpty(), c.read);
    }
}
