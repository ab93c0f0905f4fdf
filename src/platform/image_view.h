/*
 * Holds an image and sizes the control to it, leaving the top-left corner in place.
 */
#pragma once

#include "platform/control.h"

#include <QImage>

namespace platform {

// Shows a picture at its natural size.
class ImageView : public Control
{
public:
    explicit ImageView(Surface *parent) : Control(parent) {}

    const QImage &picture() const { return m_picture; }
    void setPicture(const QImage &picture)
    {
        // Stored first, so that geometryChanged() already finds the new picture; pictureChanged()
        // follows.
        m_picture = picture;
        setGeometry(left(), top(), picture.width(), picture.height());
        pictureChanged();
    }

protected:
    virtual void pictureChanged() {}

private:
    QImage m_picture;
};

} // namespace platform
