/*
 * Replaces the size and date cells of a QFileSystemModel list with sizeText and a Russian short
 * date, taking both from the file's QFileInfo rather than from the text Qt already produced.
 */
#include "editing/FileListColumns.h"

#include "editing/SizeText.h"

#include <QFileSystemModel>
#include <QLocale>

namespace varlo {

namespace {

// The file system model's columns.
constexpr int kSizeColumn = 1;
constexpr int kDateColumn = 3;

} // namespace

QVariant FileListColumns::data(const QModelIndex& index, int role) const {
    QVariant shown = QIdentityProxyModel::data(index, role);
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (role != Qt::DisplayRole || !files ||
        (index.column() != kSizeColumn && index.column() != kDateColumn) ||
        shown.toString().isEmpty()) // a folder has no size
        return shown;
    // The cell's text only decides whether to rewrite it; the size and date are read again from
    // the file.
    const QFileInfo info = files->fileInfo(mapToSource(index));
    if (index.column() == kSizeColumn)
        return sizeText(info.size());
    return QLocale(QLocale::Russian, QLocale::Russia)
        .toString(info.lastModified(), QLocale::ShortFormat);
}

} // namespace varlo
