#pragma once
// Looking for small pictures in what a widget painted at a scale factor.

#include <QImage>

class QWidget;

// Whether `shot`, in device pixels, holds the opaque pixels of `picture`
// (alpha 0 marks the transparent ones) anywhere, each as a uniform
// `scale` x `scale` block of exactly its colour.
bool ShowsInBlocks(const QImage& shot, const QImage& picture, int scale);

// Frame `index` of a button picture strip of `count` frames, its bottom-left
// colour made transparent.
QImage StripFrame(const QImage& strip, int count, int index);

// A widget's painting in device pixels.
QImage Shot(QWidget& widget);
