#!/usr/bin/python3
"""The browser build's own share of a frame on the hub's start view: serves build/web, opens it in
headless Chromium as a phone in portrait (software WebGL), waits until the play screen is up and
the hub has settled, then reads, on every display frame for a few seconds, the time the page's
frame spent in the game (its code and the WebGL calls it makes; the GPU's own work runs apart).
Prints the median and the 90th percentile of each round and the median of the rounds' medians:
  scripts/build Web && /usr/bin/python3 bench/browser_frame.py --rounds 3"""
import argparse
import os
import statistics
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, 'tests', 'web'))
import browser_test  # noqa: E402
import cdp  # noqa: E402


def frame_work(page, seconds):
    """The game's milliseconds of each display frame for `seconds`."""
    return page.b.evaluate(f"""new Promise(done => {{
        const work = [], start = performance.now();
        let last = -1;
        const tick = () => {{
            const status = JSON.parse(Module.ccall('SkyclimbStatus', 'string', [], []));
            if (status.frames !== last) {{ work.push(status.frameWorkMs); last = status.frames; }}
            if (performance.now() - start < {seconds * 1000}) requestAnimationFrame(tick);
            else done(work);
        }};
        requestAnimationFrame(tick); }})""")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument('--page', default=os.path.join(ROOT, 'build', 'web'), help='the built page')
    parser.add_argument('--rounds', type=int, default=3, help='page loads, each measured apart')
    parser.add_argument('--seconds', type=float, default=5.0, help='seconds measured in each round')
    args = parser.parse_args()
    checks = browser_test.Checks()
    medians = []
    for round_ in range(args.rounds):
        browser = cdp.Browser()
        server = browser_test.Server(args.page)
        try:
            browser.send('Runtime.enable')
            browser.send('Page.enable')
            browser.send('Emulation.setDeviceMetricsOverride', mobile=True, **browser_test.PHONE)
            browser.send('Emulation.setTouchEmulationEnabled', enabled=True, maxTouchPoints=5)
            page = browser_test.open_game(browser, server.url, checks, f'round {round_ + 1}')
            if not page:
                return 1
            page.close_hint()
            page.wait_frames(120, 120)  # the hub's start view, settled
            work = sorted(frame_work(page, args.seconds))
            if not work:
                print(f'round {round_ + 1}: no frames')
                return 1
            median, p90 = statistics.median(work), work[int(len(work) * 0.9)]
            medians.append(median)
            print(f'round {round_ + 1}: {len(work)} frames, median {median:.2f} ms, 90th percentile {p90:.2f} ms', flush=True)
        finally:
            server.stop()
            browser.close()
    print(f'the game\'s share of a frame on the hub\'s start view: {statistics.median(medians):.2f} ms '
          f'(median of {len(medians)} rounds)')
    return 0


if __name__ == '__main__':
    sys.exit(main())
