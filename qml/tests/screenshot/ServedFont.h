#pragma once

#include <QFontInfo>
#include <QGuiApplication>
#include <QString>

#include <cstdio>

namespace OmbrelTest {

// Whether the font that serves the application's font is the one OMBREL_EXPECT_FONT names (true
// when it names none): the runs made with the machine's fonts expect Helvetica served by Nimbus
// Sans, which has its metrics (fonts-urw-base35), and their twins made with the fallback fonts
// (fonts/fallback-fonts.conf in FONTCONFIG_FILE) expect DejaVu Sans, so that both are drawn. Says
// which font serves it either way.
inline bool servedAsExpected()
{
    const QString expected = qEnvironmentVariable("OMBREL_EXPECT_FONT");
    const QFont font = QGuiApplication::font();
    // Without the foundry some platforms add in brackets ("Nimbus Sans [urw]").
    const QString served = QFontInfo(font).family().section(QStringLiteral(" ["), 0, 0);
    const bool ok = expected.isEmpty() || served == expected;
    std::fprintf(
        stderr, "%s: %s is served by %s%s\n", ok ? "fonts" : "FAIL fonts", qPrintable(font.family()),
        qPrintable(served),
        ok ? ""
           : qPrintable(
                 QStringLiteral(", not by %1 (scripts/install-deps.sh installs the fonts)").arg(expected)));
    return ok;
}

} // namespace OmbrelTest
