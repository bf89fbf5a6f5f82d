#!/usr/bin/python3
"""The browser build's test: serves build/web, opens it in headless Chromium as a phone in
portrait, waits for the first frames, takes a screenshot, drags the joystick and taps the jump
button with touch events, reads the player's position through the page's status hook; checks that
the page is installable and keeps an offline copy, stops the server, reloads and checks that the
saved progress came back from IndexedDB and that the game plays; then serves a newer build and
checks that it replaces the offline copy."""
import argparse
import base64
import json
import os
import shutil
import struct
import subprocess
import sys
import time
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cdp  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
PHONE = {'width': 405, 'height': 720, 'deviceScaleFactor': 2}


def png_pixels(data):
    """Width, height and rows of RGB(A) bytes of an 8-bit PNG (what Chromium writes)."""
    assert data[:8] == b'\x89PNG\r\n\x1a\n', 'not a PNG'
    at, idat, width, height, channels = 8, b'', 0, 0, 0
    while at < len(data):
        length, kind = struct.unpack('>I4s', data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b'IHDR':
            width, height, depth, color = struct.unpack('>IIBB', body[:10])
            assert depth == 8 and color in (2, 6), 'unexpected PNG format'
            channels = 3 if color == 2 else 4
        elif kind == b'IDAT':
            idat += body
        at += 12 + length
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        line = raw[y * (stride + 1):(y + 1) * (stride + 1)]
        kind, row = line[0], bytearray(line[1:])
        for i in range(stride):
            a = row[i - channels] if i >= channels else 0
            b = previous[i]
            c = previous[i - channels] if i >= channels else 0
            if kind == 1:
                row[i] = (row[i] + a) & 255
            elif kind == 2:
                row[i] = (row[i] + b) & 255
            elif kind == 3:
                row[i] = (row[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                row[i] = (row[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(row))
        previous = row
    return width, height, channels, rows


class Checks:
    def __init__(self):
        self.passed, self.failed = 0, 0

    def check(self, name, ok, detail=''):
        print(f'{"ok  " if ok else "FAIL"} {name}{": " + detail if detail else ""}', flush=True)
        if ok:
            self.passed += 1
        else:
            self.failed += 1
        return ok


class Page:
    def __init__(self, browser):
        self.b = browser

    def status(self):
        return json.loads(self.b.evaluate("Module.ccall('SkyclimbStatus', 'string', [], [])"))

    def preference(self, key):
        return json.loads(self.b.evaluate(f"Module.ccall('SkyclimbPreference', 'string', ['string'], [{json.dumps(key)}])"))

    def saved_file(self):
        text = self.b.evaluate("(() => { try { return FS.readFile('/data/prefs.json', {encoding: 'utf8'}); } catch (e) { return ''; } })()")
        return json.loads(text) if text else {}

    def css_point(self, name, fx=0.5, fy=0.5):
        """A point of the named UI object in the page's CSS pixels (fx, fy across it from its top-left)."""
        rect = json.loads(self.b.evaluate(f"Module.ccall('SkyclimbScreenRect', 'string', ['string'], [{json.dumps(name)}])"))
        if not rect:
            return None
        canvas = self.b.evaluate("(() => { const c = document.getElementById('canvas'); const r = c.getBoundingClientRect();"
                                 " return {left: r.left, top: r.top, width: r.width, height: r.height, pw: c.width, ph: c.height}; })()")
        sx, sy = canvas['width'] / canvas['pw'], canvas['height'] / canvas['ph']
        x = rect['x'] + rect['width'] * fx
        y = rect['y'] + rect['height'] * (1 - fy)
        return canvas['left'] + x * sx, canvas['top'] + (canvas['ph'] - y) * sy

    def touch(self, kind, points):
        self.b.send('Input.dispatchTouchEvent', type=kind,
                    touchPoints=[{'x': x, 'y': y, 'id': i, 'radiusX': 4, 'radiusY': 4, 'force': 1} for i, (x, y) in enumerate(points)])

    def tap(self, point, track=None):
        """A finger down for a few frames, as a real tap is (the software renderer's frames are slow).
        With `track`, the player's position is sampled into it on every frame from the touch on."""
        self.touch('touchStart', [point])
        self.follow(3, track)
        self.touch('touchEnd', [])

    def follow(self, frames, track=None, timeout=10):
        """Waits `frames` frames, sampling the player's position into `track` once per frame."""
        if track is None:
            return self.wait_frames(frames, timeout)
        end, until, seen = self.status()['frames'] + frames, time.time() + timeout, -1
        while time.time() < until:
            status = self.status()
            if status['frames'] != seen:
                seen = status['frames']
                track.append(status['player'])
            if seen >= end:
                return True
            time.sleep(0.005)
        return False

    def drag_stick(self, rest, to, steps=8):
        """A finger down on the joystick's area, dragged in a few steps to `to` and held there."""
        self.touch('touchStart', [rest])
        for step in range(1, steps + 1):
            self.touch('touchMove', [(rest[0] + (to[0] - rest[0]) * step / steps, rest[1] + (to[1] - rest[1]) * step / steps)])
            time.sleep(0.03)

    def close_advert(self, timeout=10):
        """A full-screen house advert (the app-open one of a later start, or of a return to the
        page) is closed with the back key, as on a phone, when one is up: its offer's button shows."""
        until = time.time() + timeout
        while time.time() < until and self.css_point('Action'):
            for kind in ('keyDown', 'keyUp'):
                self.b.send('Input.dispatchKeyEvent', type=kind, key='Escape', code='Escape', windowsVirtualKeyCode=27)
            self.wait_frames(3, 10)

    def wait_still(self, name, timeout):
        """Waits until the named UI object is up and has stopped moving (a pop-up has grown in)."""
        until, last = time.time() + timeout, None
        while time.time() < until:
            frames = self.status()['frames']
            self.wait_frames(2, timeout)
            rect = self.css_point(name)
            if rect is not None and rect == last and self.status()['frames'] > frames:
                return True
            last = rect
        return False

    def close_hint(self):
        ok = self.css_point('Ok')
        if ok:
            self.tap(ok)

    def wait_frames(self, count, timeout):
        start = self.status()['frames']
        return self.b.wait_for(f"Module.ccall('SkyclimbStatus', 'string', [], []) && "
                               f"JSON.parse(Module.ccall('SkyclimbStatus', 'string', [], [])).frames >= {start + count}", timeout)

    def screenshot(self, path):
        data = base64.b64decode(self.b.send('Page.captureScreenshot', format='png')['data'])
        with open(path, 'wb') as f:
            f.write(data)
        return data

    def wait_synced(self, timeout=10):
        """Asks the page to copy its saved files to IndexedDB and waits until a copy has finished."""
        before = self.b.evaluate('Module.skyclimbDataSynced || 0')
        self.b.evaluate('Module.skyclimbSyncData()')
        return self.b.wait_for(f'(Module.skyclimbDataSynced || 0) > {before}', timeout)


class Server:
    """The page's static server (scripts/web-server.py), which the test stops and starts again on
    the same port: the page's origin, and so its saved data and offline copy, stay the same."""

    def __init__(self, folder, port=0):
        self.process = subprocess.Popen([sys.executable, os.path.join(ROOT, 'scripts', 'web-server.py'), folder,
                                         '--port', str(port)], stdout=subprocess.PIPE, text=True)
        self.url = self.process.stdout.readline().split()[-1]
        self.port = int(self.url.split(':')[2].split('/')[0])

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            self.process.wait(10)


def download_bytes(browser):
    """What the page has fetched over the network so far, compressed as it came (0 from the cache)."""
    return browser.evaluate("performance.getEntriesByType('navigation').concat(performance.getEntriesByType('resource'))"
                            ".reduce((sum, e) => sum + (e.transferSize || 0), 0)")


def offline_copy(browser):
    """The page's offline caches and the addresses each one holds."""
    return browser.evaluate("caches.keys().then(keys => Promise.all(keys.map(k => caches.open(k)"
                            ".then(c => c.keys()).then(r => [k, r.map(q => new URL(q.url).pathname)]))))")


def strip_colours(rows, channels, first, last):
    """How many pixels of the rows first..last-1 are not black."""
    return sum(1 for y in range(first, last) for x in range(0, len(rows[y]), channels) if max(rows[y][x:x + 3]) > 2)


def display_and_game_frames(page, seconds=2.0):
    """The display's frames (the page's animation frames) and the game's in `seconds`."""
    return page.b.evaluate(f"""new Promise(done => {{
        const frames = () => JSON.parse(Module.ccall('SkyclimbStatus', 'string', [], [])).frames;
        const start = performance.now(), first = frames();
        let display = 0;
        const tick = () => {{
            display += 1;
            if (performance.now() - start < {seconds * 1000}) requestAnimationFrame(tick);
            else done({{display: display, game: frames() - first, seconds: (performance.now() - start) / 1000}});
        }};
        requestAnimationFrame(tick); }})""")


def inside(rect, safe, height):
    """Whether a UI rect (drawing pixels from the bottom-left) lies inside the safe area (left, top,
    right, bottom insets) of a canvas `height` pixels high."""
    return rect is not None and rect['y'] >= safe[3] - 1 and rect['y'] + rect['height'] <= height - safe[1] + 1


def check_phone_screen(page, checks, out):
    """What a phone's screen asks of the page: its safe area, portrait, a page out of sight, and a
    frame rate that saves battery."""
    b = page.b
    rect = lambda name: json.loads(b.evaluate(f"Module.ccall('SkyclimbScreenRect', 'string', ['string'], ['{name}'])"))

    # The phone's notch and home indicator, as env(safe-area-inset-*) reports them to the page.
    b.send('Emulation.setSafeAreaInsetsOverride', insets={'top': 40, 'topMax': 40, 'bottom': 30, 'bottomMax': 30,
                                                           'left': 0, 'leftMax': 0, 'right': 0, 'rightMax': 0})
    page.wait_frames(5, 10)
    safe = page.status()['safeArea']
    checks.check('the page hands the phone\'s safe area to the game', safe == [0, 80, 0, 60] and
                 all(inside(rect(n), safe, 1440) for n in ('Jump', 'PauseButton', 'ShopButton')),
                 f'insets {safe} in drawing pixels; jump {rect("Jump")}, settings {rect("PauseButton")}')
    b.send('Emulation.setSafeAreaInsetsOverride', insets={k: 0 for k in ('top', 'topMax', 'bottom', 'bottomMax', 'left', 'leftMax', 'right', 'rightMax')})
    page.wait_frames(5, 10)

    # Held sideways, the phone shows a card that asks for portrait and the game waits behind it.
    card = "getComputedStyle(document.getElementById('turn')).display"
    b.send('Emulation.setDeviceMetricsOverride', mobile=True, width=PHONE['height'], height=PHONE['width'],
           deviceScaleFactor=PHONE['deviceScaleFactor'], screenOrientation={'type': 'landscapePrimary', 'angle': 90})
    b.wait_for(f"{card} !== 'none'", 10)
    time.sleep(0.3)
    before = page.status()['frames']
    time.sleep(1.0)
    sideways = page.status()
    page.screenshot(os.path.join(out, 'landscape.png'))
    b.send('Emulation.setDeviceMetricsOverride', mobile=True, **PHONE, screenOrientation={'type': 'portraitPrimary', 'angle': 0})
    upright = b.wait_for(f"{card} === 'none'", 10)
    resumed = page.wait_frames(5, 10)
    checks.check('a phone held sideways shows the "turn your phone" card and the game waits',
                 sideways['covered'] and sideways['frames'] == before and bool(upright) and bool(resumed),
                 f'{sideways["frames"] - before} frames while sideways; card gone and frames again upright: {bool(upright and resumed)}')

    # Out of sight (another tab in front), the page draws nothing at all; back in front it plays on.
    b.evaluate("""(() => { const p = WebGL2RenderingContext.prototype; window.skyclimbDraws = 0;
        for (const name of ['drawArrays', 'drawElements', 'drawArraysInstanced', 'drawElementsInstanced']) {
            const draw = p[name]; p[name] = function () { window.skyclimbDraws += 1; return draw.apply(this, arguments); };
        } return true; })()""")
    page.wait_frames(3, 10)
    tab = b.send('Target.createTarget', url='about:blank')['targetId']
    b.wait_for("document.visibilityState === 'hidden'", 10)
    time.sleep(0.2)
    frames, draws = page.status()['frames'], b.evaluate('window.skyclimbDraws')
    time.sleep(1.0)
    hidden = page.status()
    hidden_draws = b.evaluate('window.skyclimbDraws') - draws
    b.send('Target.closeTarget', targetId=tab)
    b.wait_for("document.visibilityState === 'visible'", 10)
    page.wait_frames(3, 10)
    page.wait_frames(3, 10)
    # Coming back to the game may bring the app-open advert up.
    page.close_advert()
    checks.check('a hidden page draws nothing and plays on when it shows again',
                 hidden['hidden'] and hidden['frames'] == frames and hidden_draws == 0 and b.evaluate('window.skyclimbDraws') > draws,
                 f'{hidden["frames"] - frames} frames and {hidden_draws} draw calls while hidden')

    # The haptics drive navigator.vibrate where the browser has it: a pattern of pulses, stronger
    # ones longer; where it has none, nothing happens and nothing breaks.
    b.evaluate("window.skyclimbVibrations = []; navigator.vibrate = p => { skyclimbVibrations.push(Array.from(p)); return true; }; 1")
    played = [b.evaluate(f"Module.ccall('SkyclimbPlayHaptic', 'string', ['string'], ['{n}'])") for n in ('HeavyImpact', 'Success')]
    patterns = b.evaluate('skyclimbVibrations')
    b.evaluate('delete navigator.vibrate; Navigator.prototype.vibrate = undefined; 1')
    without = b.evaluate("Module.ccall('SkyclimbPlayHaptic', 'string', ['string'], ['HeavyImpact'])")
    checks.check('haptics vibrate through navigator.vibrate, and quietly do nothing without it',
                 played == ['vibrated', 'vibrated'] and patterns == [[60], [30, 40, 54]] and without == 'no motor',
                 f'{played}, patterns {patterns}; without navigator.vibrate: {without}')

    # The settings' frame-rate button: 30 frames a second, one game frame every two of the display's.
    smooth = display_and_game_frames(page)
    saved = set_frame_rate(page, 30)
    saving = display_and_game_frames(page)
    rate = saving['game'] / saving['seconds']
    checks.check('the 30 fps setting is saved and gives about 30 frames a second',
                 saved and 0.4 <= saving['game'] / max(1, saving['display']) <= 0.6 and rate <= 33,
                 f'{rate:.1f} game frames a second, {saving["game"]} for {saving["display"]} display frames '
                 f'(at 60: {smooth["game"] / smooth["seconds"]:.1f} for {smooth["display"] / smooth["seconds"]:.1f})')
    set_frame_rate(page, 60)

    # A ghost a friend shared, picked in the page's file picker from the settings' ghosts pop-up.
    shared = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'fixtures', 'ghosts', 'park_1.ghost')
    checks.check('a ghost file picked in the settings\' ghosts pop-up is kept', bool(load_ghost(page, os.path.abspath(shared))),
                 'the saved value ghost_imported_park_1 after picking tests/fixtures/ghosts/park_1.ghost')


def set_frame_rate(page, rate, timeout=60):
    """Opens the settings, taps the frame-rate button until it is saved as `rate`, and closes them.
    Waits on what the screen shows, not on frames: the headless browser's frames can be slow."""
    b = page.b
    shown = "Module.ccall('SkyclimbScreenRect', 'string', ['string'], ['FrameRate']) !== 'null'"
    page.tap(page.css_point('PauseButton'))
    if not page.wait_still('FrameRate', timeout):
        return False
    page.tap(page.css_point('FrameRate', 0.84, 0.5))
    saved = b.wait_for(f"Module.ccall('SkyclimbPreference', 'string', ['string'], ['frame_rate']) === '{rate}'", timeout)
    page.tap(page.css_point('Close'))
    b.wait_for(f'!({shown})', timeout)
    page.wait_frames(3, timeout)
    return bool(saved)


def load_ghost(page, path, timeout=60):
    """Opens the ghosts pop-up from the settings, taps its load button and picks the file at `path`
    in the page's file picker, as a player does; then closes both. What the pop-up said."""
    b = page.b
    b.send('Page.setInterceptFileChooserDialog', enabled=True)
    page.tap(page.css_point('PauseButton'))
    if not page.wait_still('Ghosts', timeout):
        return None
    page.tap(page.css_point('Ghosts'))
    if not page.wait_still('Load', timeout):
        return None
    b.events.clear()
    page.tap(page.css_point('Load'))
    chooser, deadline = None, time.time() + timeout
    while not chooser and time.time() < deadline:
        b.pump(0.1)
        chooser = next((params for method, params in b.events if method == 'Page.fileChooserOpened'), None)
    if not chooser:
        return None
    b.send('DOM.setFileInputFiles', files=[path], backendNodeId=chooser['backendNodeId'])
    said = "(() => { const r = Module.ccall('SkyclimbPreference', 'string', ['string'], ['ghost_imported_park_1']); return r !== 'null'; })()"
    kept = b.wait_for(said, timeout)
    page.wait_frames(3, timeout)
    page.tap(page.css_point('Done'))
    b.wait_for("Module.ccall('SkyclimbScreenRect', 'string', ['string'], ['Done']) === 'null'", timeout)
    page.tap(page.css_point('Close'))
    b.send('Page.setInterceptFileChooserDialog', enabled=False)
    page.wait_frames(3, timeout)
    return bool(kept)


def open_game(browser, url, checks, label):
    started = time.time()
    browser.send('Page.navigate', url=url)
    first = browser.wait_for('window.Module && Module.skyclimbFirstFrameMs', 120)
    checks.check(f'{label}: the game draws its first frames', bool(first),
                 f'{first:.0f} ms after the page began loading' if first else 'no frame within 120 s')
    if not first:
        print('\n'.join(browser.console[-30:]))
        return None
    page = Page(browser)
    # The play screen is up once its jump button is. An app-open advert of a later start holds
    # the game (and the world's loading) until the player closes it, as on a phone.
    hud = False
    until = time.time() + 60
    while not hud and time.time() < until:
        hud = bool(browser.evaluate("Module.ccall('SkyclimbScreenRect', 'string', ['string'], ['Jump']) !== 'null'"))
        if not hud:
            page.close_advert(timeout=1)
            time.sleep(0.1)
    checks.check(f'{label}: the play screen is up', bool(hud), f'{time.time() - started:.1f} s after navigating')
    page.wait_frames(30, 60)
    page.close_advert()
    return page


def run(page_folder, out, checks):
    browser = cdp.Browser()
    server = Server(page_folder)
    url = server.url
    try:
        browser.send('Runtime.enable')
        browser.send('Page.enable')
        browser.send('Emulation.setDeviceMetricsOverride', mobile=True, **PHONE)
        browser.send('Emulation.setTouchEmulationEnabled', enabled=True, maxTouchPoints=5)
        page = open_game(browser, url, checks, 'first load')
        if not page:
            return

        downloaded = download_bytes(browser)
        checks.check('the whole download is at most 3 MB', 0 < downloaded <= 3_000_000,
                     f'{downloaded / 1e6:.2f} MB as it came over the network')

        shot = page.screenshot(os.path.join(out, 'first-frames.png'))
        width, height, channels, rows = png_pixels(shot)
        colours = {rows[y][x * channels:x * channels + 3] for y in range(0, height, 7) for x in range(0, width, 7)}
        checks.check('the screenshot shows a drawn scene', len(colours) > 200 and (width, height) == (810, 1440),
                     f'{width}x{height}, {len(colours)} colours in a sample')

        status = page.status()
        checks.check('the page fills the phone screen at its pixel ratio', (status['width'], status['height']) == (810, 1440),
                     f'{status["width"]}x{status["height"]} drawing pixels')
        start = status['player']
        checks.check('the status hook finds the player', start is not None, f'player at {start}')
        if start is None:
            return

        # A player closes the climbing hint first, when it shows.
        page.close_hint()
        page.wait_frames(10, 10)

        start = page.status()['player']
        x, y = page.css_point('JoystickArea', 0.5, 0.75)
        stick = (x, y - 80)

        # First, on the spot: a lone tap on the jump button. The headless browser's frames are long
        # in game time, so the whole jump can pass in the few frames a tap lasts: every frame of
        # it is watched, from the touch on.
        jx, jy = page.css_point('Jump')
        before, highest = page.status()['player'][1], 0.0
        for _ in range(3):
            track = []
            page.tap((jx, jy), track)
            page.follow(12, track)
            highest = max(p[1] for p in track)
            if highest > before + 0.3:
                break
        # A jump, not a trip through a gate to another world.
        checks.check('a tap on the jump button jumps', before + 0.3 < highest < before + 10,
                     f'height {before:.2f} m rose to {highest:.2f} m')

        page.wait_frames(10, 20)
        # Then a short drag up from the joystick's rest place walks the player forward across the
        # hub, and lifting the finger stops the walk. Held for a number of frames, not of seconds:
        # each slow frame steps the game by up to its longest frame, so a few seconds of holding
        # would walk the player all the way into the gate ahead.
        start = page.status()['player']
        page.drag_stick((x, y), stick, steps=2)
        page.touch('touchEnd', [])
        page.wait_frames(3, 10)
        moved = page.status()['player']
        walked = ((moved[0] - start[0]) ** 2 + (moved[2] - start[2]) ** 2) ** 0.5
        checks.check('a touch drag on the joystick moves the player', walked > 0.5,
                     f'from {start} to {moved} ({walked:.2f} m along the ground)')
        track = []
        page.follow(8, track)
        drift = max(((p[0] - moved[0]) ** 2 + (p[2] - moved[2]) ** 2) ** 0.5 for p in track)
        checks.check('lifting the finger stops the walk', drift < 0.05, f'{drift:.3f} m in the 8 frames after')

        # A game controller plays too: its stick pulled back walks the player back across the hub,
        # and its south button jumps. The browser reads controllers once a frame through
        # navigator.getGamepads, which here answers with one standard-layout pad the test moves.
        page.b.evaluate("""(function () {
            const pad = {id: 'test pad', index: 0, connected: true, mapping: 'standard', timestamp: 0,
                         axes: [0, 0, 0, 0], buttons: Array.from({length: 17}, () => ({pressed: false, value: 0}))};
            window.skyclimbTestPad = pad;
            navigator.getGamepads = () => [pad];
            return true; })()""")
        start = page.status()['player']
        page.b.evaluate('skyclimbTestPad.axes[1] = 1')
        page.wait_frames(2, 10)
        page.b.evaluate('skyclimbTestPad.axes[1] = 0')
        page.wait_frames(3, 10)
        moved = page.status()['player']
        walked = ((moved[0] - start[0]) ** 2 + (moved[2] - start[2]) ** 2) ** 0.5
        track = [moved]
        page.b.evaluate("skyclimbTestPad.buttons[0] = {pressed: true, value: 1}")
        page.follow(3, track)
        page.b.evaluate("skyclimbTestPad.buttons[0] = {pressed: false, value: 0}")
        page.follow(12, track)
        highest = max(p[1] for p in track)
        checks.check('a game controller walks the player and jumps', walked > 0.3 and moved[1] + 0.3 < highest < moved[1] + 10,
                     f'{walked:.2f} m along the ground, then height {moved[1]:.2f} m rose to {highest:.2f} m')
        page.b.evaluate('navigator.getGamepads = () => []')
        page.wait_frames(3, 10)

        # The game is heard: the page's audio runs and what it played was not silence.
        audio = page.b.evaluate("Module.skyclimbAudio ? {state: Module.skyclimbAudio.context.state,"
                                " blocks: Module.skyclimbAudio.blocks, loudest: Module.skyclimbAudio.loudest} : null")
        checks.check('the game plays sound through the page', bool(audio) and audio['state'] == 'running' and
                     audio['blocks'] > 0 and audio['loudest'] > 0.001, f'{audio}')
        # The master bus's limiter keeps every sample under full scale: nothing clips.
        checks.check('the game\'s sound never reaches full scale', bool(audio) and audio['loudest'] < 0.9, f'{audio}')

        # Walking on into the world gate ahead takes the player to the first climbing world's
        # first land, which is then the saved standing land.
        first_land = 'park_1'
        page.wait_frames(5, 10)
        page.drag_stick((x, y), stick)
        # The gate's world loads behind a loading screen; a loaded machine's software WebGL can
        # take many seconds of wall time for what is a few seconds of game time.
        gate_until = time.time() + 60
        while time.time() < gate_until and page.preference('standing_land_id') != first_land:
            page.touch('touchMove', [stick])
            time.sleep(0.1)
        page.touch('touchEnd', [])
        page.wait_frames(5, 10)
        arrived = page.status()['player']
        checks.check('walking into the world gate ahead takes the player to the first world', page.preference('standing_land_id') == first_land,
                     f'standing land {page.preference("standing_land_id")}, at {arrived}')

        page.screenshot(os.path.join(out, 'after-play.png'))

        check_phone_screen(page, checks, out)

        # What was saved comes back after a reload, from IndexedDB.
        page.wait_frames(10, 10)
        saved = page.saved_file()
        coins = page.preference('coin')
        land = page.preference('standing_land_id')
        checks.check('the game saved its progress in the page\'s data folder', 'coin' in saved or 'standing_land_id' in saved,
                     f'{len(saved)} values; coin {coins}, standing land {land}')
        checks.check('the saved data reached IndexedDB', bool(page.wait_synced()))

        # The page is installable: Chromium finds its manifest, icons and service worker good
        # enough to offer it for the home screen, and the service worker keeps every file offline.
        manifest = browser.send('Page.getAppManifest')
        checks.check('the web app manifest loads', manifest.get('url', '').endswith('manifest.webmanifest') and
                     not manifest.get('errors') and '"portrait"' in manifest.get('data', ''),
                     f'{manifest.get("url")}, errors {manifest.get("errors")}')
        ready = browser.wait_for("navigator.serviceWorker.getRegistration().then(r => !!(r && r.active && "
                                 "r.active.state === 'activated'))", 30)
        copies = offline_copy(browser) if ready else []
        wanted = {'/', '/skyclimb.html', '/skyclimb.js', '/skyclimb.wasm', '/skyclimb.data', '/manifest.webmanifest'}
        checks.check('the service worker keeps the whole game offline', len(copies) == 1 and wanted <= set(copies[0][1]),
                     f'{copies}')
        installable = browser.send('Page.getInstallabilityErrors').get('installabilityErrors')
        checks.check('the browser can install the page', installable == [], f'{installable}')

        # With the server gone, the page comes back from its offline copy, with its saved progress,
        # and plays; this time with a phone's insets emulated (?safe-area, shaded black), which
        # nothing of the play screen may draw over.
        server.stop()
        page = open_game(browser, url + '?safe-area=0,120,0,90', checks, 'offline reload')
        if not page:
            return
        page.wait_frames(10, 10)
        shot = page.screenshot(os.path.join(out, 'safe-area.png'))
        width, height, channels, rows = png_pixels(shot)
        drawn = strip_colours(rows, channels, 0, 120) + strip_colours(rows, channels, height - 90, height)
        below = strip_colours(rows, channels, 120, 130)
        checks.check('every button and text stays inside the emulated safe area', drawn == 0 and below > width * 5,
                     f'{drawn} pixels drawn in the insets, {below} just inside them')
        again = page.saved_file()
        kept = [k for k in saved if k in again]
        checks.check('every saved value is still there after the reload', len(kept) == len(saved),
                     f'{len(kept)} of {len(saved)} keys')
        checks.check('the coins and the standing land survived the reload',
                     page.preference('coin') == coins and page.preference('standing_land_id') == land,
                     f'coin {page.preference("coin")}, standing land {page.preference("standing_land_id")}')
        checks.check('nothing came over the network offline', download_bytes(browser) == 0)
        page.close_hint()
        jx, jy = page.css_point('Jump')
        before, track = page.status()['player'][1], []
        for _ in range(3):
            page.tap((jx, jy), track)
            page.follow(12, track)
            if max(p[1] for p in track) > before + 0.3:
                break
        checks.check('the offline game plays: a tap jumps', max(p[1] for p in track) > before + 0.3,
                     f'height {before:.2f} m rose to {max(p[1] for p in track):.2f} m')
        status = page.status()
        print(f'frame work in the browser: {status["averageFrameWorkMs"]:.2f} ms per frame (software WebGL)')

        # A new build served on the same address replaces the offline copy: its service worker
        # installs its own cache and removes the old one.
        old_copy = copies[0][0] if copies else ''
        newer = os.path.join(out, 'newer-build')
        shutil.rmtree(newer, ignore_errors=True)
        shutil.copytree(page_folder, newer)
        worker = os.path.join(newer, 'service-worker.js')
        with open(worker) as f:
            text = f.read()
        with open(worker, 'w') as f:
            f.write(text.replace(f"const VERSION = '{old_copy[len('skyclimb-'):]}'", "const VERSION = 'newer-build'"))
        server = Server(newer, server.port)
        page = open_game(browser, url, checks, 'reload of a newer build')
        if not page:
            return
        updated = browser.wait_for("caches.keys().then(k => k.length === 1 && k[0] === 'skyclimb-newer-build')", 30)
        checks.check('a newer build replaces the offline copy', bool(updated) and old_copy != '',
                     f'{old_copy} became {[c[0] for c in offline_copy(browser)]}')

        # A player who never chose a language reads the game in the browser's own.
        browser.send('Page.addScriptToEvaluateOnNewDocument', source="""
            Object.defineProperty(navigator, 'language', {get: () => 'de-DE'});
            Object.defineProperty(navigator, 'languages', {get: () => ['de-DE', 'de']});""")
        page = open_game(browser, url, checks, 'reload in a German browser')
        if not page:
            return
        language = page.status().get('language')
        checks.check("the game follows the browser's language", language == 'de', f'shown in {language!r}')
    finally:
        server.stop()
        errors = [line for line in browser.console if line.startswith('exception') or '[error]' in line]
        if errors:
            print('page errors:\n  ' + '\n  '.join(errors[-20:]))
        browser.close()


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument('--page', default=os.path.join(ROOT, 'build', 'web'), help='the built page')
    parser.add_argument('--out', default=os.path.join(ROOT, 'build', 'web-test'), help='where the screenshots go')
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    checks = Checks()
    run(args.page, args.out, checks)
    print(f'{checks.passed} passed, {checks.failed} failed')
    return 0 if checks.failed == 0 and checks.passed > 0 else 1


if __name__ == '__main__':
    sys.exit(main())
