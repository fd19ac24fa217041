#pragma once

class SoundBank;

// The client's ten interface sounds by index, and whether sound is on: it is, while the "Sem som"
// box Cds is not ticked. Every sound of the client asks here first.
class Sons {
public:
    // The interface sounds by their index.
    enum Sound : int { Bot1, Bot2, Tecla, Enter, Botao, Erro, Atencao, Dindon, Click, Toctoc };

    explicit Sons(SoundBank& bank) : bank_(bank) {}

    bool soundOn() const { return soundOn_; }

    // One more copy over those that play; nothing while sound is off.
    void play(int index);
    // Every playing copy stopped, then one played; nothing while sound is off.
    void restart(int index);

    // Cds's new state, ticked for no sound; sound switched back on plays "click".
    void setSoundOff(bool off);

private:
    SoundBank& bank_;
    bool soundOn_ = true;
};
