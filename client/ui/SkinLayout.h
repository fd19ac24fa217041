#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <array>

// Where the client window's controls lie on its skin, in window pixels, and the sizes of the
// pictures its buttons and lamps show. The skin is drawn around these places (a well or a socket
// under each), and the window puts its controls on them.
namespace SkinLayout {

inline constexpr QSize Skin{780, 448};

// The notebooks, the chat input and the chat view take their colour from this pixel of the skin.
inline constexpr QPoint SkinColourPixel{233, 20};
inline constexpr QRgb SkinColour = 0xFFE8E0C8;  // RGB(232, 224, 200)

// Picture sizes: the three button families, the lamp, the portraits, the permission bitmap.
inline constexpr QSize SmallButton{19, 19};
inline constexpr QSize BarButton{21, 10};
inline constexpr QSize SpriteFace{23, 22};
inline constexpr QSize SpritePicture{69, 22};  // faces at x 0 (rest), 23 (sunk), 46 (lit)
inline constexpr int SpriteSunkX = 23;
inline constexpr int SpriteLitX = 46;
inline constexpr QSize Lamp{14, 8};
inline constexpr QSize Portrait{81, 86};
inline constexpr QSize PermissionBitmap{97, 9};

// The controls that lie on the skin.
inline constexpr QRect Abook{233, 20, 504, 331};
inline constexpr QRect Abook1{13, 49, 201, 272};
inline constexpr QRect Objs{14, 324, 200, 40};
inline constexpr QRect Imgf{12, 369, 240, 50};
inline constexpr QRect Memo1{280, 369, 455, 36};
inline constexpr QRect Luz1{QPoint(501, 425), Lamp};
inline constexpr QRect Shp1{545, 421, 15, 5};
inline constexpr QRect G1{565, 421, 191, 5};
inline constexpr QRect Stk{545, 426, 211, 14};

// Labels are placed by their top-left corner; the skin keeps a plate of this size under each.
inline constexpr QRect Label1{175, 10, 24, 14};   // "3.0"
inline constexpr QRect Label43{205, 20, 10, 14};  // "d"
inline constexpr QRect Label10{110, 426, 64, 14};  // "Jogador"

// The small buttons (faces Bt0a, Bt0b).
inline constexpr QRect Bt1{QPoint(747, 30), SmallButton};
inline constexpr QRect Bt2{QPoint(747, 270), SmallButton};
inline constexpr QRect Bt3{QPoint(87, 423), SmallButton};
inline constexpr QRect Bt4{QPoint(747, 295), SmallButton};
inline constexpr QRect Para{QPoint(522, 420), SmallButton};

// The sprite buttons, each with a picture of its own named after it.
inline constexpr QRect Bs1{QPoint(10, 422), SpriteFace};
inline constexpr QRect Bs2{QPoint(475, 417), SpriteFace};
inline constexpr QRect Bs3{QPoint(745, 388), SpriteFace};
inline constexpr QRect K7{QPoint(40, 422), SpriteFace};
inline constexpr QRect Menu{QPoint(745, 52), SpriteFace};
inline constexpr QRect News{QPoint(745, 77), SpriteFace};
inline constexpr QRect Email{QPoint(745, 365), SpriteFace};

struct Place {
    const char* name;
    QRect rect;
};

inline constexpr std::array<Place, 5> SmallButtons{
    {{"Bt1", Bt1}, {"Bt2", Bt2}, {"Bt3", Bt3}, {"Bt4", Bt4}, {"Para", Para}}};
inline constexpr std::array<Place, 7> SpriteButtons{{{"Bs1", Bs1},
                                                      {"Bs2", Bs2},
                                                      {"Bs3", Bs3},
                                                      {"K7", K7},
                                                      {"Menu", Menu},
                                                      {"News", News},
                                                      {"Email", Email}}};
// Every other control on the skin: the panels, wells, lamps, gauge and labels.
inline constexpr std::array<Place, 12> Panels{{{"Abook", Abook},
                                               {"Abook1", Abook1},
                                               {"Objs", Objs},
                                               {"Imgf", Imgf},
                                               {"Memo1", Memo1},
                                               {"Luz1", Luz1},
                                               {"Shp1", Shp1},
                                               {"G1", G1},
                                               {"Stk", Stk},
                                               {"Label1", Label1},
                                               {"Label43", Label43},
                                               {"Label10", Label10}}};

}  // namespace SkinLayout
