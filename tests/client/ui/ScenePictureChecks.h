#pragma once

// What a picture of the game page must show: the scene's canvas where the scene lies in the
// window, and a bitmap drawn on the canvas wherever the bitmap is not the colour key.

#include "ScenePictures.h"

#include <QImage>
#include <QPoint>
#include <QWidget>

#include <gtest/gtest.h>

// Every pixel of the scene, as the window's screenshot shows it at the scene's place.
inline testing::AssertionResult screenshotShowsScene(const QImage& shot, const QWidget& window,
                                                     const QWidget& scene, const QImage& canvas)
{
    const QPoint origin = scene.mapTo(&window, QPoint(0, 0));
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            const QPoint at = origin + QPoint(x, y);
            if (!shot.rect().contains(at) || (shot.pixel(at) & 0xFFFFFF) != (canvas.pixel(x, y) & 0xFFFFFF))
                return testing::AssertionFailure() << "scene pixel (" << x << ", " << y << ") not shown";
        }
    }
    return testing::AssertionSuccess();
}

// The bitmap's pixels that are not the colour key, on the canvas from `at`, clipped to it; at
// least one of them must fall inside.
inline testing::AssertionResult canvasShowsPictureAt(const QImage& canvas, const QImage& picture, QPoint at)
{
    int seen = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb colour = picture.pixel(x, y) & 0xFFFFFF;
            const QPoint point = at + QPoint(x, y);
            if (colour == (ScenePictures::ColourKey & 0xFFFFFF) || !canvas.rect().contains(point))
                continue;
            if ((canvas.pixel(point) & 0xFFFFFF) != colour)
                return testing::AssertionFailure() << "picture pixel (" << x << ", " << y << ") not drawn";
            ++seen;
        }
    }
    if (seen == 0)
        return testing::AssertionFailure() << "no pixel of the picture on the scene";
    return testing::AssertionSuccess();
}
