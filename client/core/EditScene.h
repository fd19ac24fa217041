#pragma once

#include <QString>

// What in-game editing reaches of the scene and the object strips when a save went out.
class EditScene {
public:
    virtual ~EditScene() = default;

    // Posic := text and LoadPosition: the scene shows the saved position at once.
    virtual void showSavedPosition(const QString& text) = 0;
    // The name (line 9) of the object in the player strip's slot (1 to 5); empty when it is free.
    virtual QString playerSlotObject(int slot) const = 0;
    // The player strip's slot loses its picture line: it is free for the saved object's record.
    virtual void freePlayerSlot(int slot) = 0;
    // The place strip asks the server again for the objects lying here.
    virtual void RefreshPlaceObjects() = 0;
};
