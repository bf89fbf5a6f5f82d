/*
 * Feeds hand-made SDL events to Input::HandleEvent and checks which engine keys they turn into. An
 * event takes effect in the Step that follows it, so each check comes after a Step.
 */
#include "engine/input/Input.h"

#include "support/EngineFixture.h"

#include <SDL.h>
#include <gtest/gtest.h>

using namespace engine;

namespace {

class InputSdlTest : public testsupport::EngineFixture {};

SDL_Event KeyEvent(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
    // Zeroes the whole event first, so the fields not set here have known values.
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    e.key.repeat = repeat;
    return e;
}

TEST_F(InputSdlTest, KeyboardEventsBecomeKeysAndRepeatsAreIgnored) {
    struct Case {
        SDL_Keycode sdl;
        Key key;
    };
    const Case cases[] = {{SDLK_a, Key::A},           {SDLK_z, Key::Z},         {SDLK_0, Key::Alpha0},
                          {SDLK_2, Key::Alpha2},      {SDLK_SPACE, Key::Space}, {SDLK_UP, Key::UpArrow},
                          {SDLK_LEFT, Key::LeftArrow}, {SDLK_F11, Key::F11},     {SDLK_LSHIFT, Key::LeftShift}};
    for (const Case& c : cases) {
        Input::HandleEvent(KeyEvent(SDL_KEYDOWN, c.sdl));
        Step();
        EXPECT_TRUE(Input::GetKeyDown(c.key) || Input::GetKey(c.key)) << KeyName(c.key);
        // The repeat and the release arrive before the same Step; the key must read as up right
        // after it.
        Input::HandleEvent(KeyEvent(SDL_KEYDOWN, c.sdl, 1));
        Input::HandleEvent(KeyEvent(SDL_KEYUP, c.sdl));
        Step();
        EXPECT_FALSE(Input::GetKey(c.key)) << KeyName(c.key);
    }
    // A key that Input does not map must leave no key held.
    Input::HandleEvent(KeyEvent(SDL_KEYDOWN, SDLK_CAPSLOCK));
    Step();
    EXPECT_FALSE(Input::AnyKey());
}

TEST_F(InputSdlTest, EventsOfAControllerNotInUseAreIgnored) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERBUTTONDOWN;
    // No controller is in use, as the id of -1 below shows, so a button press from this id must
    // not turn into Space.
    e.cbutton.which = 12345;
    e.cbutton.button = SDL_CONTROLLER_BUTTON_A;
    Input::HandleEvent(e);
    Step();
    EXPECT_FALSE(Input::GetKey(Key::Space));
    EXPECT_EQ(Input::ControllerInstanceId(), -1);
}

} // namespace
