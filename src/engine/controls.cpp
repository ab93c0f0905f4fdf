#include "engine/form_vorn.h"

bool FormVorn::IsGameRunning() const
{
    return m_iState != state::NoGame && m_iState != state::StartUpScreen && !m_bStartUp;
}
void FormVorn::Form_KeyDown(int, int) {}
void FormVorn::PictureBg_MouseDown(int, int, int, int) {}
void FormVorn::PictureBg_MouseMove(int, int, int, int) {}
void FormVorn::PictureBg_DblClick() {}
void FormVorn::PictureBlock_MouseDown(int, int, int, int) {}
void FormVorn::PictureBlock_DblClick() {}
void FormVorn::PictureBlinkBlock_MouseDown(int, int, int, int) {}
void FormVorn::PictureBlinkBlock_DblClick() {}
void FormVorn::LabelMessage_MouseDown(int, int, int, int) {}
