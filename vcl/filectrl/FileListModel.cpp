/*
 * Serves the names to the view and keeps a picture state for each, at the same row. Whatever
 * changes the rows changes both vectors together, between Qt's begin and end calls, so the view
 * never sees them out of step. The states start as Unknown and are settled by GlyphOf when data()
 * is asked for a picture, using the folder descriptor given with the names. That descriptor is
 * only borrowed and must stay open as long as pictures may be asked for.
 */
#include "FileListModel.h"

#include "FileListGlyphs.h"

#include <fs/RawName.h>

#include <algorithm>

TFileListModel::TFileListModel(QObject* parent) : QAbstractListModel(parent) {}

void TFileListModel::SetNames(TFileListNames names, int folderFd) {
    beginResetModel();
    names_ = std::move(names);
    folderFd_ = folderFd;
    glyphs_.assign(names_.Size(), TGlyph::Unknown);
    endResetModel();
}

void TFileListModel::InsertName(int row, std::string_view name) {
    // Qt must hear of the change before it happens. A `row` equal to the count appends.
    beginInsertRows(QModelIndex(), row, row);
    names_.Insert(static_cast<std::size_t>(row), name);
    glyphs_.insert(glyphs_.begin() + row, TGlyph::Unknown);
    endInsertRows();
}

void TFileListModel::RemoveName(int row) {
    beginRemoveRows(QModelIndex(), row, row);
    names_.Erase(static_cast<std::size_t>(row));
    glyphs_.erase(glyphs_.begin() + row);
    endRemoveRows();
}

void TFileListModel::NameChanged(int row) {
    glyphs_[static_cast<std::size_t>(row)] = TGlyph::Unknown;
    // The name itself is unchanged, so only the picture is announced.
    emit dataChanged(index(row), index(row), {Qt::DecorationRole});
}

void TFileListModel::ForgetPictures() {
    std::fill(glyphs_.begin(), glyphs_.end(), TGlyph::Unknown);
}

void TFileListModel::SetShowGlyphs(bool showGlyphs) {
    if (showGlyphs_ == showGlyphs)
        return;
    showGlyphs_ = showGlyphs;
    // An empty list has no last row: the range would end at row -1.
    if (!names_.Empty())
        emit dataChanged(index(0), index(rowCount() - 1), {Qt::DecorationRole});
}

int TFileListModel::rowCount(const QModelIndex& parent) const {
    // A flat list: only the invisible root has children.
    return parent.isValid() ? 0 : static_cast<int>(names_.Size());
}

QVariant TFileListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return DisplayName(Name(index.row()));
    case Qt::DecorationRole:
        if (!showGlyphs_)
            return {};
        return GlyphOf(index.row()) == TGlyph::Program ? ProgramGlyph() : FileGlyph();
    default:
        return {};
    }
}

TFileListModel::TGlyph TFileListModel::GlyphOf(int row) const {
    // A reference into the mutable cache, so that this const method can store the answer for the
    // next painting.
    TGlyph& glyph = glyphs_[static_cast<std::size_t>(row)];
    if (glyph == TGlyph::Unknown) {
        const std::string_view name = Name(row);
        // The extension goes first because it spares the stat. A failed stat yields the plain file
        // picture, which is kept until the state is set back to Unknown.
        const bool program = HasProgramExtension(name) || HasExecuteBit(folderFd_, name);
        glyph = program ? TGlyph::Program : TGlyph::File;
    }
    return glyph;
}
