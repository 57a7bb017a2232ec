/*
 * Checks the texts that exceptions build from a number: an error code or a list index.
 */
#include <base/Exception.h>

#include <gtest/gtest.h>

TEST(EInOutError, MessageFollowsTheErrorCode) {
    const struct {
        int code;
        const char* message;
    } rows[] = {
        {2, "Fichier introuvable"},
        {3, "Nom de fichier incorrect"},
        {4, "Trop de fichiers ouverts"},
        {5, "Accès au fichier refusé"},
        {100, "Lecture au delà de la fin de fichier"},
        {101, "Disque plein"},
        {106, "Saisie numérique incorrecte"},
        {32, "Erreur E/S 32"},
        {0, "Erreur E/S 0"},
    };
    // Codes 32 and 0 expect the general text with the number in it. The code is printed on failure
    // to tell the rows apart.
    for (const auto& row : rows) {
        EInOutError error(row.code);
        EXPECT_EQ(error.Message(), QString::fromUtf8(row.message)) << row.code;
        EXPECT_EQ(error.ErrorCode(), row.code);
    }
}

TEST(EStringListError, NamesTheIndex) {
    EXPECT_EQ(EStringListError(0).Message(), QStringLiteral("Index de liste hors limites (0)"));
}
