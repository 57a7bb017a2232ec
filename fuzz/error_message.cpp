// The messages of failed file operations and the error box's full stop, for
// any code, errno and text. The input is a 32-bit code and then the text of
// a message as raw UTF-16.

#include <base/Exception.h>
#include <core/Application.h>
#include <fs/ErrorCodes.h>

#include <QString>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

// The messages by code, as the user reads them.
QString Expected(int code) {
    switch (code) {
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
        return QStringLiteral("Erreur E/S ") + QString::number(code);
    }
}

// The code a failed deletion reports for an errno, 0 for "Erreur E/S <errno>".
int CodeOfErrno(int error) {
    switch (error) {
    case ENOENT:
        return 2;
    case ENOTDIR:
    case ENAMETOOLONG:
        return 3;
    case EMFILE:
    case ENFILE:
        return 4;
    case EACCES:
    case EPERM:
    case EISDIR:
    case EROFS:
        return 5;
    case ENOSPC:
        return 101;
    default:
        return 0;
    }
}

void Check(bool holds) {
    if (!holds)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::int32_t code = 0;
    if (size < sizeof code)
        return 0;
    std::memcpy(&code, data, sizeof code);
    QString text(static_cast<qsizetype>((size - sizeof code) / 2), Qt::Uninitialized);
    std::memcpy(text.data(), data + sizeof code, static_cast<std::size_t>(text.size()) * 2);

    Check(EInOutError(code).Message() == Expected(code));
    Check(EInOutError(code).ErrorCode() == code);
    Check(EInOutError::Generic(code).Message() ==
          QStringLiteral("Erreur E/S ") + QString::number(code));
    try {
        RaiseForErrno(code);
        Check(false);
    } catch (const EInOutError& failure) {
        const int mapped = CodeOfErrno(code);
        Check(failure.ErrorCode() == (mapped != 0 ? mapped : code));
        Check(failure.Message() ==
              (mapped != 0 ? Expected(mapped) : EInOutError::Generic(code).Message()));
    }

    // The error box's text: a full stop after a last character that sorts
    // after ".", and only then; a second pass adds nothing.
    const QString shown = TApplication::WithFullStop(text);
    const bool stop = !text.isEmpty() && text.back() > QLatin1Char('.');
    Check(shown == (stop ? text + QLatin1Char('.') : text));
    Check(TApplication::WithFullStop(shown) == shown);
    // Any message, lone surrogates included, has a printable form.
    Check(Exception(text).what() != nullptr);
    return 0;
}
