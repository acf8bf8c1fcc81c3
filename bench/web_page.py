#!/usr/bin/env python3
"""The web page's figures, in headless Chromium, against their targets.

Usage: bench/web_page.py [BUILD_DIR]   (default build/web/out; scripts/web.sh --build first)

Serves the build as scripts/web/serve.py does and prints:
- bytes over the wire (counted at the server, headers included) on a first
  visit (fresh browser profile) and on a second one;
- the first drawn frame (ms after navigation) under a 4x CPU throttle and a
  10 Mbit/s, 20 ms link, on a first visit and on a later one;
- frame times at a phone's density (540x960 CSS pixels at 2.625) under the
  4x throttle while colouring: taps that fill regions, then two-finger
  pinches, then pinches again after pencil fills (see-through texels).
  Frames are the intervals between the page's animation frames:
  median, 95th percentile, and how many took over 50 ms.
Absolute times depend on the machine; the throttle makes a fast desktop
core stand in for a low-end phone's.
"""
import os
import statistics
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tests", "web"))
sys.path.insert(0, os.path.join(ROOT, "scripts", "web"))
import cdp  # noqa: E402
import e2e  # noqa: E402

W, H = 540, 960
THROTTLE = {"offline": False, "latency": 20, "downloadThroughput": 10e6 / 8, "uploadThroughput": 10e6 / 8}
FRAMES = """(function () { window.pfFrames = []; var last = 0;
  function tick(t) { if (last) window.pfFrames.push(t - last); last = t; requestAnimationFrame(tick); }
  requestAnimationFrame(tick); })()"""


def row(what, value, target):
    print(f"{what:<58} {value:>12}   target {target}")


def start(b, url):
    b.send("Page.navigate", {"url": "about:blank"})
    b.pump(0.3)
    b.send("Page.navigate", {"url": url})
    b.pump(0.3)
    return b.wait_for("typeof Module !== 'undefined' && Module.pfFirstFrame", 120)


def frames(b):
    b.eval(FRAMES)
    for x, y in ((270, 370), (330, 300), (200, 420), (300, 560), (250, 250), (350, 450)):
        b.tap(x, y)
        b.pump(0.4)
    fills = b.eval("window.pfFrames.splice(0)")
    pinch = pinches(b)
    # The pencil look (the look button, then the bar's third button) on the
    # paper and a part: a picture with see-through texels.
    for point, wait in ((LOOK, 0.6), (PENCIL, 0.6), (PAPER, 0.6), (e2e.REGION, 0.6)):
        b.tap(*point)
        b.pump(wait)
    return fills or [], pinch, pinches(b)


LOOK, PENCIL, PAPER = (50, 645), (375, 578), (60, 175)


def pinches(b):
    b.eval("window.pfFrames.splice(0)")
    for _ in range(3):
        b.touch("touchStart", [(230, 480), (310, 480)])
        for step in range(1, 13):
            b.pump(0.03)
            b.touch("touchMove", [(230 - 10 * step, 480), (310 + 10 * step, 480)])
        for step in range(12, 0, -1):
            b.pump(0.03)
            b.touch("touchMove", [(230 - 10 * step, 480), (310 + 10 * step, 480)])
        b.touch("touchEnd", [])
        b.pump(0.3)
    return b.eval("window.pfFrames.splice(0)") or []


def spread(name, ms):
    if not ms:
        row(name, "no frames", "")
        return
    ms = sorted(ms)
    p95 = ms[min(len(ms) - 1, int(len(ms) * 0.95))]
    over = sum(1 for m in ms if m > 50)
    row(f"{name}: median / p95 ms", f"{statistics.median(ms):.1f} / {p95:.1f}", "p95 <= 33")
    row(f"{name}: frames over 50 ms", f"{over} of {len(ms)}", "0")


def main():
    folder = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build/web/out"))
    server = e2e.serve(folder, folder)
    url = f"http://127.0.0.1:{server.server_address[1]}/index.html"
    b = cdp.Browser(width=W, height=H)
    try:
        b.open("about:blank", W, H)
        b.send("Emulation.setDeviceMetricsOverride", {"width": W, "height": H, "deviceScaleFactor": 1, "mobile": True})
        before = e2e.SENT[0]
        start(b, url)
        b.wait_for(e2e.KEPT, 30)
        row("first visit, over the wire (MB)", f"{(e2e.SENT[0] - before) / 1e6:.2f}", "<= 3.0")
        before = e2e.SENT[0]
        start(b, url)
        b.pump(1.0)
        row("second visit, over the wire (KB)", f"{(e2e.SENT[0] - before) / 1e3:.1f}", "<= 50")

        b.send("Network.emulateNetworkConditions", THROTTLE)
        b.send("Emulation.setCPUThrottlingRate", {"rate": 4})
        later = [start(b, url) for _ in range(3)]
        row("first drawn frame, later visit, 4x CPU, 10 Mbit/s (ms)", f"{statistics.median(later):.0f}", "<= 1500")
        firsts = []
        for _ in range(2):
            origin = url.rsplit("/", 1)[0]
            b.send("Emulation.setCPUThrottlingRate", {"rate": 1})
            b.send("Storage.clearDataForOrigin", {"origin": origin, "storageTypes": "all"})
            b.send("Network.clearBrowserCache")
            b.send("Page.navigate", {"url": "about:blank"})
            b.pump(0.5)
            b.send("Emulation.setCPUThrottlingRate", {"rate": 4})
            firsts.append(start(b, url))
            b.wait_for(e2e.KEPT, 60)
        row("first drawn frame, first visit, 4x CPU, 10 Mbit/s (ms)", f"{statistics.median(firsts):.0f}", "<= 4000")

        # Colouring at a phone's density: the prompt, Play, the first book, the fish.
        b.send("Emulation.setDeviceMetricsOverride",
               {"width": W, "height": H, "deviceScaleFactor": 2.625, "mobile": True})
        start(b, url)
        b.pump(2.0)
        for point, wait in ((e2e.ACCEPT, 0.8), (e2e.PLAY, 1.0), (e2e.ANIMALS, 0.8), (e2e.FISH, 1.5)):
            b.tap(*point)
            b.pump(wait)
        size = b.eval("[Module.canvas.width, Module.canvas.height]")
        fills, pinch, pencil = frames(b)
        spread(f"fills at {size[0]}x{size[1]}, 4x CPU", fills)
        spread(f"pinch at {size[0]}x{size[1]}, 4x CPU", pinch)
        spread(f"pinch, pencil-filled, {size[0]}x{size[1]}", pencil)
    finally:
        b.close()
        e2e.stop(server)


if __name__ == "__main__":
    t0 = time.time()
    main()
    print(f"({time.time() - t0:.0f} s)")
