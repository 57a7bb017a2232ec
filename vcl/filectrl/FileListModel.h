#pragma once
// The items of a file list: its names, packed, shown as decoded text and,
// when glyphs are on, behind a program or file picture.
//
// Names are decoded for display only when the view asks for them, and
// whether a file is a program by its execute bit is asked of the file system
// only then, once per item, so that reading a large folder costs no stat per
// file.

#include <listing/FileListNames.h>

#include <QAbstractListModel>

#include <cstdint>
#include <string_view>
#include <vector>

class TFileListModel : public QAbstractListModel {
    Q_OBJECT
public:
    explicit TFileListModel(QObject* parent = nullptr);

    // Shows `names` instead of the current items, in one reset. `folderFd` is
    // the open folder they were read from, asked for execute bits later.
    void SetNames(TFileListNames names, int folderFd);
    std::string_view Name(int row) const { return names_[static_cast<std::size_t>(row)]; }
    const TFileListNames& Names() const { return names_; }

    // One row at a time, as the folder changes while it is shown; the view
    // keeps its selection and current item across them.
    void InsertName(int row, std::string_view name);
    void RemoveName(int row);
    // The file at `row` changed: its picture is asked for again.
    void NameChanged(int row);
    // Any file may have changed: each picture is asked for again when next
    // painted. Tells the view nothing, which then lays out no row again.
    void ForgetPictures();

    bool ShowGlyphs() const { return showGlyphs_; }
    void SetShowGlyphs(bool showGlyphs);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    enum class TGlyph : std::uint8_t { Unknown, Program, File };
    TGlyph GlyphOf(int row) const;

    TFileListNames names_;
    int folderFd_ = -1;
    bool showGlyphs_ = false;
    mutable std::vector<TGlyph> glyphs_;
};
