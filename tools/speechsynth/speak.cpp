/*
 * Turns one text into samples with phoneme and word times through espeak-ng. SpeakLine points
 * g_line at the caller's result, and espeak_Synth then calls Collect with chunk after chunk, which
 * appends to it. The globals carry the state between them, so only one line can be spoken at a
 * time.
 */
#include "tools/speechsynth/speak.h"

#include <espeak-ng/speak_lib.h>

namespace speech {

namespace {

int g_rate = 0;
SpokenLine* g_line = nullptr;

int Collect(short* wave, int count, espeak_EVENT* events) {
    if (!g_line) return 0;
    if (wave && count > 0) g_line->samples.insert(g_line->samples.end(), wave, wave + count);
    for (espeak_EVENT* e = events; e && e->type != espeakEVENT_LIST_TERMINATED; ++e) {
        if (e->type == espeakEVENT_PHONEME) {
            char name[9] = {};
            // The id field holds up to eight bytes and may lack an ending zero, so the ninth byte
            // of name supplies it.
            for (int i = 0; i < 8 && e->id.string[i]; ++i) name[i] = e->id.string[i];
            g_line->phonemes.push_back({e->audio_position, name});
        } else if (e->type == espeakEVENT_WORD) {
            g_line->wordStarts.push_back(e->audio_position);
        }
    }
    return 0;
}

}  // namespace

bool StartSpeech() {
    if (g_rate > 0) return true;
    g_rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 200, nullptr,
                               espeakINITIALIZE_PHONEME_EVENTS | espeakINITIALIZE_DONT_EXIT);
    if (g_rate <= 0) return false;
    espeak_SetSynthCallback(Collect);
    return true;
}

bool SpeakLine(const Voice& voice, const std::string& text, SpokenLine* line) {
    if (!StartSpeech()) return false;
    if (espeak_SetVoiceByName(voice.name.c_str()) != EE_OK) return false;
    // espeak-ng keeps its parameters between calls, so all four are set for each line; otherwise
    // the previous voice's values would carry over.
    espeak_SetParameter(espeakRATE, voice.rate, 0);
    espeak_SetParameter(espeakPITCH, voice.pitch, 0);
    espeak_SetParameter(espeakRANGE, voice.range, 0);
    espeak_SetParameter(espeakWORDGAP, voice.gap, 0);
    *line = SpokenLine();
    line->rate = g_rate;
    g_line = line;
    espeak_ERROR result =
        espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_AUTO, nullptr, nullptr);
    espeak_Synchronize();
    g_line = nullptr;
    return result == EE_OK && !line->samples.empty();
}

}  // namespace speech
