// Writes a picture as plain pixels for the application to show without decoding it (the
// splash screen's): ombrel_rawpicture <picture> <output>

#include "RawPicture.h"
#include "common/AtomicFileWriter.h"

#include <QCoreApplication>
#include <QImageReader>

#include <cstdio>
#include <string>

// Exit status is 2 for a wrong argument count, 1 when reading or writing fails, and 0 once the
// output is written.
int main(int argc, char** argv)
{
    // Must exist before arguments() is called, which returns an empty list without an application
    // object.
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    // The program's own name counts, so two operands make three.
    if (arguments.size() != 3) {
        std::fprintf(stderr, "usage: ombrel_rawpicture <picture> <output>\n");
        return 2;
    }
    QImageReader reader(arguments.at(1));
    const QImage picture = reader.read();
    // A failed read yields a null image; the reason stays in the reader.
    if (picture.isNull()) {
        std::fprintf(stderr, "Cannot read the picture %s: %s\n", qPrintable(arguments.at(1)),
                     qPrintable(reader.errorString()));
        return 1;
    }
    const QByteArray bytes = Nestra::RawPicture::bytes(picture);
    std::string error;
    // The conversion keeps the full length, so zero bytes among the pixels don't cut the data
    // short.
    if (!Ombrel::AtomicFileWriter::writeFile(arguments.at(2).toStdString(), bytes.toStdString(),
                                             Ombrel::AtomicFileWriter::Access::Shared, &error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    return 0;
}
