/*
 * Builds exception messages, turning an error code into French text where the table has one and
 * into a numbered fallback otherwise.
 */
#include "Exception.h"

// utf8_ is made from message_, not from the parameter, which has been moved from by then, so
// message_ has to be declared first in the class.
Exception::Exception(QString message) : message_(std::move(message)), utf8_(message_.toStdString()) {}

QString EInOutError::MessageFor(int errorCode) {
    switch (errorCode) {
    case 2:
        return QStringLiteral("Fichier introuvable");
    case 3:
        return QStringLiteral("Nom de fichier incorrect");
    case 4:
        return QStringLiteral("Trop de fichiers ouverts");
    case 5:
        return QStringLiteral("Accès au fichier refusé");
    case 100:
        return QStringLiteral("Lecture au delà de la fin de fichier");
    case 101:
        return QStringLiteral("Disque plein");
    case 106:
        return QStringLiteral("Saisie numérique incorrecte");
    default:
        return QStringLiteral("Erreur E/S %1").arg(errorCode);
    }
}

EInOutError::EInOutError(int errorCode) : Exception(MessageFor(errorCode)), errorCode_(errorCode) {}

EInOutError::EInOutError(int errorCode, QString message)
    : Exception(std::move(message)), errorCode_(errorCode) {}

// Bypasses MessageFor: code 2 gives "Erreur E/S 2" here, not "Fichier introuvable".
EInOutError EInOutError::Generic(int errorCode) {
    return EInOutError(errorCode, QStringLiteral("Erreur E/S %1").arg(errorCode));
}

EStringListError::EStringListError(int index)
    : Exception(QStringLiteral("Index de liste hors limites (%1)").arg(index)) {}
