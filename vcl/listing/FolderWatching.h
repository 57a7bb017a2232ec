#pragma once
// The one way the tree and the file list follow the folder they show: each
// time they show another folder, the watch of the one before goes and a watch
// of the new one (fs/FolderWatch.h) takes its place.

class QObject;
class TFolderWatch;

// Drops `watch` (none, or one that may be sending its own signal right now:
// it goes once that has returned) and returns a watch of the folder
// `folderFd` stands for, owned by `owner`: the one set up ahead at start-up
// for that folder (FolderPrefetch.h), else a new one; none when `folderFd`
// is negative. The caller connects the new watch's signal.
TFolderWatch* ReplaceFolderWatch(TFolderWatch* watch, int folderFd, QObject* owner);
