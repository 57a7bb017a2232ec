#pragma once
// The failures that the layer raises. Each carries the message the user sees.

#include <QString>

#include <exception>
#include <string>

class Exception : public std::exception {
public:
    explicit Exception(QString message);
    const QString& Message() const { return message_; }
    const char* what() const noexcept override { return utf8_.c_str(); }

private:
    QString message_;
    std::string utf8_;
};

// A failed file operation; the message follows the error code (InOutErrorCode.h):
// 2 "Fichier introuvable", 3 "Nom de fichier incorrect", 4 "Trop de fichiers
// ouverts", 5 "Accès au fichier refusé", 100 "Lecture au delà de la fin de
// fichier", 101 "Disque plein", 106 "Saisie numérique incorrecte", any other
// "Erreur E/S %d".
class EInOutError : public Exception {
public:
    explicit EInOutError(int errorCode);
    // "Erreur E/S %d" with the code, whatever the code: for system errors that
    // have no message of their own (EIO, 5, must not read as access denied).
    static EInOutError Generic(int errorCode);
    int ErrorCode() const { return errorCode_; }
    static QString MessageFor(int errorCode);

private:
    EInOutError(int errorCode, QString message);
    int errorCode_;
};

// A list read at an index it does not have: "Index de liste hors limites (%d)".
class EStringListError : public Exception {
public:
    explicit EStringListError(int index);
};
