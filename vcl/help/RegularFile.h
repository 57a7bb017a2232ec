#pragma once
// Reads a small regular file whole, without ever blocking: a fifo, a device
// or a folder at the path is refused rather than opened for reading.

#include <QByteArray>
#include <QString>

struct TFileContents {
    QByteArray Bytes;
    // Empty on success; otherwise a short French text ("fichier introuvable").
    QString Error;
};

TFileContents ReadRegularFile(const QString& path, qsizetype maxSize);
