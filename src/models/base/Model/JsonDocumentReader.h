#pragma once

#include <QByteArray>
#include <QJsonDocument>
#include <QString>

namespace Nestra {

// Reads JSON from files and peers. Qt's reader keeps the first value of a key that an object
// repeats and never frees it when that value is an object or an array, so a peer or a file
// could make the application grow without bound; no correct writer repeats a key either. A
// document in which one object holds a key twice is therefore refused before Qt reads it.
//
//     QString error;
//     const QJsonDocument document = JsonDocumentReader::read(bytes, &error);
//     if (document.isNull())
//         report(error);
class JsonDocumentReader
{
public:
    // The document; a null one, with *error saying why and where, when the bytes are not JSON
    // or repeat a key.
    static QJsonDocument read(const QByteArray& bytes, QString* error = nullptr);

    // "the key "<key>" appears twice in one object at offset <n>", or empty when no object
    // repeats a key. Reading stops where Qt's reader would: past its nesting limit.
    static QString repeatedKey(const QByteArray& bytes);
};

} // namespace Nestra
