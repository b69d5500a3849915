#pragma once

#include <QByteArray>
#include <QJsonDocument>
#include <QString>

namespace Nestra {

// Reads JSON from files and peers. Qt's reader keeps the first value of a key that an object
// repeats and never frees it when that value is an object or an array, so a peer or a file
// could make the application grow without bound; no correct writer repeats a key either.
// Every document therefore goes through JsonCpp's strict reader first, which refuses a key
// that one object holds twice (keys compared as the characters they decode to, as Qt compares
// them: a byte-order mark is part of a key in either spelling), deeper nesting than Qt reads,
// and anything that is not JSON, a zero byte included (Qt compares keys only up to one); only a
// document it takes reaches Qt's reader.
//
//     QString error;
//     const QJsonDocument document = JsonDocumentReader::read(bytes, &error);
//     if (document.isNull())
//         report(error);
class JsonDocumentReader
{
public:
    // Qt's reader refuses deeper documents; so does this one.
    static constexpr int NestingLimit = 1024;

    // The document; a null one, with *error saying why and where, when the bytes are not JSON
    // or repeat a key: "the key "<key>" appears twice in one object at offset <n>".
    static QJsonDocument read(const QByteArray& bytes, QString* error = nullptr);
};

} // namespace Nestra
