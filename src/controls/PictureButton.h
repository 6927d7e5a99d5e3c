#pragma once

#include "platform/ui/Button.h"

#include <array>

namespace orvelin {

/// A glyph of the icon font in one of four tones.
struct Picture
{
    enum Tone { Enabled, Lit, Faint, Chosen };

    QString glyph;
    Tone tone = Enabled;

    bool operator==(const Picture &) const = default;
};

/// A button of a fixed size that shows one picture for each state, and no label. A screen defines
/// one of its own with a Spec; the shared ones are in PictureButtons.h.
class PictureButton : public Button
{
    Q_OBJECT

public:
    enum SkinName {
        upSkin,
        overSkin,
        downSkin,
        disabledSkin,
        selectedUpSkin,
        selectedOverSkin,
        selectedDownSkin,
    };

    struct Spec
    {
        QSize size{50, 50};
        const char *glyph = "";
        Picture::Tone over = Picture::Lit;
        Picture::Tone down = Picture::Lit;
        Picture::Tone disabled = Picture::Faint;
        Picture::Tone selected = Picture::Enabled;
        /// Takes the focus and lets Tab move on; otherwise it is a target for the pointer alone.
        bool focusable = false;
    };

    explicit PictureButton(const Spec &spec, QWidget *parent = nullptr);

    Picture picture(SkinName state) const { return m_pictures[state]; }
    /// For this button alone.
    void setPicture(SkinName state, const Picture &picture);
    Picture currentPicture() const;

    /// A click leaves this as it is.
    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);

    void setFocusEnabled(bool enabled);
    /// While on, Tab leaves the focus on the button.
    void setPreventDefaultTabAction(bool prevent) { m_preventDefaultTabAction = prevent; }

protected:
    SkinState state() const;

    void paintEvent(QPaintEvent *event) override;
    void onKeyDown(KeyEvent &event) override;

private:
    std::array<Picture, 7> m_pictures;
    bool m_selected = false;
    bool m_preventDefaultTabAction;
};

} // namespace orvelin
