/*
 * Turns an error code or list index into the French message the user reads, and stores it in the
 * base class both as a QString and as UTF-8 bytes. The bytes are kept because what() returns a
 * pointer into them, valid as long as the exception lives.
 */
#include "Exception.h"

#include "InOutErrorCode.h"

// The bytes come from message_, not from the parameter, which is already moved from; message_ must
// stay declared before utf8_.
Exception::Exception(QString message)
    : message_(std::move(message)), utf8_(message_.toStdString()) {}

QString EInOutError::MessageFor(int errorCode) {
    switch (errorCode) {
    case ioFileNotFound:
        return QStringLiteral("Fichier introuvable");
    case ioPathNotFound:
        return QStringLiteral("Nom de fichier incorrect");
    case ioTooManyOpenFiles:
        return QStringLiteral("Trop de fichiers ouverts");
    case ioAccessDenied:
        return QStringLiteral("Accès au fichier refusé");
    case ioReadBeyondEnd:
        return QStringLiteral("Lecture au delà de la fin de fichier");
    case ioDiskFull:
        return QStringLiteral("Disque plein");
    case ioInvalidNumber:
        return QStringLiteral("Saisie numérique incorrecte");
    default:
        return QStringLiteral("Erreur E/S %1").arg(errorCode);
    }
}

EInOutError::EInOutError(int errorCode) : Exception(MessageFor(errorCode)), errorCode_(errorCode) {}

EInOutError::EInOutError(int errorCode, QString message)
    : Exception(std::move(message)), errorCode_(errorCode) {}

// Code 5 gives "Erreur E/S 5" here, but "Accès au fichier refusé" through the public constructor.
EInOutError EInOutError::Generic(int errorCode) {
    return EInOutError(errorCode, QStringLiteral("Erreur E/S %1").arg(errorCode));
}

EStringListError::EStringListError(int index)
    : Exception(QStringLiteral("Index de liste hors limites (%1)").arg(index)) {}
