#!/usr/bin/env python3
"""End-to-end test of the web build in headless Chromium.

Usage: e2e.py BUILD_DIR   (the folder with index.html, index.js, index.wasm, index.data)

Serves the build on 127.0.0.1, opens it as a 540x960 touch screen and checks,
from the canvas pixels: the menu appears (the privacy prompt dims it, a tap
accepts it); a tap on Play, on "Animals", on the fish and on a region fills
it red; a two-finger pinch zooms the picture; Home shows the red in the
fish's thumbnail; after a reload (the data folder comes back from IndexedDB)
the prompt stays away and the thumbnail is still red. The menu music plays
after the first touch; the mouse wheel zooms too; the camera of the play
scene hands its photo to the browser as a PNG download. Colouring left by
leaving the page (no Home) is kept; a rotation to landscape resizes the
canvas. The browser's back and Escape go one screen back, and on the menu
the page stays. With the cross-promotion catalogue pointed at the test server, the
banner is fetched and shown (an image that is missing or too large is
logged and nothing stored), a tap on it asks the grown-ups' question and
opens nothing, and with the question switched off it opens a new tab.
A drawing chosen through the page's file input (the "+" tile of "My
pictures") shows its three detail levels, joins the group and is filled.
A fill, and then a sticker drop, made 2 s before the browser is killed (no
pagehide) are there when it is started again on the same profile.
Prints the time to the first frame and exits 1 when a check failed.
"""
import gzip
import json
import os
import shutil
import struct
import sys
import tempfile
import threading
import time

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "scripts", "web"))
import cdp  # noqa: E402
import serve as serve_py  # noqa: E402

W, H = 540, 960
# "Animals" comes after "All" and "My pictures" (the page can add pictures, so that group is always there).
PLAY, ANIMALS, FISH, REGION, REGION2, HOME = (270, 510), (440, 175), (135, 330), (270, 370), (330, 300), (60, 50)
FISH_THUMB = (42, 237, 228, 423)  # the picture inside its frame in the level select
ACCEPT = (270, 650)
MY_PICTURES, MIDDLE = (245, 175), (270, 380)  # the title after "All"; the middle of the colouring canvas
PREVIEWS = ((45, 400, 185, 540), (200, 400, 340, 540), (355, 400, 495, 540))  # fewer, some, more lines
PREVIEWS_SOME = (270, 470)
TO_STICKER, CAMERA = (145, 50), (490, 50)  # on the colouring screen; the same button goes back
STAR, DROP = (60, 885), (200, 400)  # the play scene's first tray slot, and a place on the picture
BANNER_SLOTS = (91, 213, 327, 449)  # the cross-promotion icons along the top of the menu, at y 44


def is_red(p):
    return p[0] > 200 and p[1] < 90 and p[2] < 90


def is_yellow(p):
    return p[0] > 220 and p[1] > 170 and p[2] < 120


def around(p, r=15):
    return (p[0] - r, p[1] - r, p[0] + r + 1, p[1] + r + 1)


class Shot:
    def __init__(self, browser):
        self.w, self.h, self.rgba = browser.screenshot()

    def pixel(self, x, y):  # from the top-left, in page pixels (the canvas is 1:1 here)
        i = (y * self.w + x) * 4
        return self.rgba[i:i + 4]

    def brightness(self, x, y):
        p = self.pixel(x, y)
        return p[0] + p[1] + p[2]

    def count(self, box, test):
        x0, y0, x1, y1 = box
        return sum(1 for y in range(y0, y1) for x in range(x0, x1) if test(self.pixel(x, y)))


failures = []


def check(ok, what):
    print(("ok   " if ok else "FAIL ") + what)
    if not ok:
        failures.append(what)
    return ok


SENT = [0]  # bytes the test server has written, headers included: what came over the wire


class Counted:
    def __init__(self, inner):
        self._inner = inner

    def write(self, data):
        SENT[0] += len(data)
        return self._inner.write(data)

    def __getattr__(self, name):
        return getattr(self._inner, name)


def serve(folder, extra, port=0):
    """The build at / as scripts/web/serve.py serves it, and the files of `extra` at /test/."""
    class Quiet(serve_py.Handler):
        def setup(self):
            super().setup()
            self.wfile = Counted(self.wfile)

        def translate_path(self, path):
            if path.startswith("/test/"):
                return os.path.join(extra, os.path.basename(path.split("?", 1)[0]))
            return super().translate_path(path)

        def log_message(self, *args):
            pass

    server = serve_py.server(folder, "127.0.0.1", port, Quiet)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def stop(server):
    server.shutdown()
    server.server_close()


def wait_frames(b, seconds):
    b.pump(seconds)


def differs(a, b, tolerance=60):
    return sum(abs(int(x) - int(y)) for x, y in zip(a[:3], b[:3])) > tolerance


# Runs before the page's scripts: once the files are in place and before the
# app starts, the shipped templates are changed as the test asks, and
# window.open only records what it was asked to open.
OVERRIDES = """(function () {
  var edits = %s;
  window.pfOpened = [];
  window.open = function (url) { window.pfOpened.push(String(url)); return null; };
  var module;
  Object.defineProperty(window, 'Module', { configurable: true, get: function () { return module; },
    set: function (m) {
      module = m;
      var page = m.onRuntimeInitialized;
      if (page && page.pfEdits) return;  // the script sets Module again: edited once
      m.onRuntimeInitialized = function () {
        edits.forEach(function (e) {
          var text = FS.readFile(e[0], { encoding: 'utf8' });
          if (text.indexOf(e[1]) < 0) throw new Error('no ' + e[1] + ' in ' + e[0]);
          FS.writeFile(e[0], text.replace(e[1], e[2]));
        });
        if (page) page();
      };
      m.onRuntimeInitialized.pfEdits = true;
    } });
})();"""


def kept(prefix="pf-page-"):
    """Script that gives the name of the service worker's store of this page's files once the page is under its
    control and a store whose name starts with `prefix` holds every file the worker lists; else null."""
    return """navigator.serviceWorker && navigator.serviceWorker.controller ? caches.keys().then(function (names) {
  var name = names.filter(function (n) { return n.indexOf('%s') === 0; }).pop();
  if (!name) return null;
  return caches.open(name).then(function (c) { return c.keys(); }).then(function (keys) {
    return keys.length >= 4 ? name : null; });
}) : null""" % prefix


KEPT = kept()


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n" or head[12:16] != b"IHDR":
        return None
    return struct.unpack(">II", head[16:24])


def main():
    folder = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build/web/out")
    extra = tempfile.mkdtemp(prefix="pf-web-test-")
    downloads = os.path.join(extra, "downloads")
    os.makedirs(downloads)
    server = serve(folder, extra)
    url = f"http://127.0.0.1:{server.server_address[1]}/index.html"
    b = cdp.Browser(width=W, height=H)
    try:
        b.send("Browser.setDownloadBehavior", {"behavior": "allow", "downloadPath": downloads}, session=False)
        t0 = time.time()
        b.open(url, W, H)
        first = b.wait_for("typeof Module !== 'undefined' && Module.pfFirstFrame", 60)
        if not check(bool(first), "the page draws a first frame"):
            return
        print(f"time to first frame: {first:.0f} ms after navigation ({time.time() - t0:.1f} s with the browser start)")
        # The service worker is registered once the files are in, and keeps them from the browser's cache.
        store = b.wait_for(KEPT, 20)
        wire = SENT[0]
        packed = {e["params"]["response"]["url"].rsplit("/", 1)[-1].split(".")[-1] for e in b.events
                  if e.get("method") == "Network.responseReceived"
                  and e["params"]["response"].get("headers", {}).get("Content-Encoding") in ("br", "gzip")}
        check(bool(store), f"a service worker keeps the page's files ({store})")
        check(wire <= 3_000_000 and {"wasm", "data", "js"} <= packed,
              f"the first visit is {wire / 1e6:.2f} MB over the wire, at most 3.0 (compressed: {', '.join(sorted(packed))})")
        check(b.eval("Module.canvas.width") == W and b.eval("Module.canvas.height") == H,
              "the canvas fills the 540x960 window")
        wait_frames(b, 0.3)
        clear = Shot(b).brightness(20, 20)
        wait_frames(b, 1.5)
        check(Shot(b).brightness(20, 20) < clear * 2 // 3, "the menu shows, dimmed under the privacy prompt")
        b.tap(*ACCEPT)
        wait_frames(b, 0.8)
        menu = Shot(b)
        check(menu.brightness(20, 20) == clear, "a tap accepts the prompt")
        playing = b.wait_for("Module.pfAudio.ctx && Module.pfAudio.ctx.state === 'running' && "
                             "Object.values(Module.pfAudio.voices).some(function (v) { return v.node; })", 5)
        check(bool(playing), "after the first touch the menu music plays through Web Audio")

        b.tap(*PLAY)
        wait_frames(b, 0.8)
        b.tap(*ANIMALS)
        wait_frames(b, 0.5)
        before = Shot(b).count(FISH_THUMB, is_red)
        check(before == 0, "the fish's thumbnail starts uncoloured")
        b.tap(*FISH)
        wait_frames(b, 1.0)
        b.tap(*REGION)
        wait_frames(b, 0.3)
        filled = Shot(b)
        check(is_red(filled.pixel(*REGION)), "a tap on a region fills it red")
        b.tap(*REGION2)
        wait_frames(b, 0.3)

        # A two-finger pinch outwards zooms in: the red region grows on the screen.
        red_before = Shot(b).count((0, 100, W, 860), is_red)
        b.touch("touchStart", [(230, 480), (310, 480)])
        for step in range(1, 9):
            b.pump(0.03)
            b.touch("touchMove", [(230 - 10 * step, 480), (310 + 10 * step, 480)])
        b.pump(0.05)
        b.touch("touchEnd", [])
        wait_frames(b, 0.5)
        red_zoomed = Shot(b).count((0, 100, W, 860), is_red)
        check(red_zoomed > red_before * 1.2, f"a pinch zooms in (red pixels {red_before} -> {red_zoomed})")
        b.wheel(270, 480, 500)
        wait_frames(b, 0.5)
        red_wheeled = Shot(b).count((0, 100, W, 860), is_red)
        check(red_wheeled < red_zoomed * 0.9, f"the wheel zooms out again (red pixels {red_zoomed} -> {red_wheeled})")

        # The play scene's camera: the photo arrives as a download.
        b.tap(*TO_STICKER)
        wait_frames(b, 1.0)
        b.tap(*CAMERA)
        got = b.wait_for("Module.pfDownloads > 0", 10)
        photos = []
        for _ in range(50):
            photos = [f for f in os.listdir(downloads) if f.endswith(".png")]
            if photos:
                break
            b.pump(0.1)
        check(bool(got) and len(photos) == 1, f"the camera hands a photo to the browser as a download ({photos})")
        if photos:
            size = png_size(os.path.join(downloads, photos[0]))
            check(photos[0].startswith("coloring_") and size is not None and size[0] > 100 and size[1] > 100,
                  f"the download is a PNG photo named coloring_... ({photos[0]}, {size})")
        b.tap(*TO_STICKER)
        wait_frames(b, 1.0)

        b.tap(*HOME)
        wait_frames(b, 1.5)
        red = Shot(b).count(FISH_THUMB, is_red)
        check(red > 800, f"the level select shows the coloured thumbnail ({red} red pixels)")
        synced = b.wait_for("Module.pfSynced > 0", 10)
        check(bool(synced), "the data folder was written to IndexedDB")

        b.send("Page.reload")
        b.pump(0.5)
        again = b.wait_for("typeof Module !== 'undefined' && Module.pfFirstFrame", 60)
        check(bool(again), "the reloaded page draws")
        wait_frames(b, 2.0)
        check(Shot(b).brightness(20, 20) == clear, "after the reload the privacy prompt stays away")
        b.tap(*PLAY)
        wait_frames(b, 0.8)
        b.tap(*ANIMALS)
        wait_frames(b, 0.5)
        kept = Shot(b).count(FISH_THUMB, is_red)
        check(abs(kept - red) <= red // 20, f"after the reload the thumbnail is still coloured ({kept} red pixels)")
        b.tap(*FISH)
        wait_frames(b, 1.0)
        check(is_red(Shot(b).pixel(*REGION)), "the picture reopens coloured")

        # Leaving the page without Home saves too: a fresh start (storage
        # cleared), colour a region, go to another page and come back.
        origin = url.rsplit("/", 1)[0]
        b.send("Storage.clearDataForOrigin", {"origin": origin, "storageTypes": "all"})
        b.send("Page.navigate", {"url": url})
        b.pump(0.5)
        b.wait_for("typeof Module !== 'undefined' && Module.pfFirstFrame", 60)
        wait_frames(b, 2.0)
        b.tap(*ACCEPT)
        wait_frames(b, 0.8)
        b.tap(*PLAY)
        wait_frames(b, 0.8)
        b.tap(*ANIMALS)
        wait_frames(b, 0.5)
        check(Shot(b).count(FISH_THUMB, is_red) == 0, "with the storage cleared the fish starts uncoloured")
        b.tap(*FISH)
        wait_frames(b, 1.0)
        b.tap(*REGION)
        wait_frames(b, 0.3)
        b.send("Page.navigate", {"url": "about:blank"})
        b.pump(1.0)
        b.send("Page.navigate", {"url": url})
        b.pump(0.5)
        b.wait_for("typeof Module !== 'undefined' && Module.pfFirstFrame", 60)
        wait_frames(b, 2.0)
        b.tap(*PLAY)
        wait_frames(b, 0.8)
        b.tap(*ANIMALS)
        wait_frames(b, 0.5)
        left = Shot(b).count(FISH_THUMB, is_red)
        check(left > 300, f"colouring left by leaving the page is kept ({left} red pixels in the thumbnail)")

        # The browser's back and Escape go one screen back; on the menu the page stays.
        b.tap(*FISH)
        wait_frames(b, 1.0)
        b.eval("history.back()")
        wait_frames(b, 1.5)
        back = Shot(b).count(FISH_THUMB, is_red)
        check(abs(back - left) <= left // 20, f"the browser's back goes from the picture to the level select ({back} red)")
        b.send("Input.dispatchKeyEvent", {"type": "keyDown", "key": "Escape", "code": "Escape",
                                          "windowsVirtualKeyCode": 27})
        b.send("Input.dispatchKeyEvent", {"type": "keyUp", "key": "Escape", "code": "Escape",
                                          "windowsVirtualKeyCode": 27})
        wait_frames(b, 1.5)
        check(Shot(b).brightness(20, 20) == clear, "Escape goes from the level select to the menu")
        b.eval("history.back()")
        wait_frames(b, 1.0)
        check(b.eval("location.href") == url and Shot(b).brightness(20, 20) == clear,
              "on the menu the browser's back leaves the page where it is")

        # Turning the tablet: the canvas follows the window and the screen is laid out again.
        b.send("Emulation.setDeviceMetricsOverride", {"width": H, "height": W, "deviceScaleFactor": 1, "mobile": True})
        wait_frames(b, 0.8)
        turned = Shot(b)
        check((turned.w, turned.h) == (H, W), f"after a rotation the canvas is {turned.w}x{turned.h}")
        check(len({bytes(turned.pixel(x, W // 2)) for x in range(0, H, 24)}) > 3, "the rotated screen is drawn")
        b.send("Emulation.setDeviceMetricsOverride", {"width": W, "height": H, "deviceScaleFactor": 1, "mobile": True})

        links(b, url, extra, menu)
        my_pictures(b, url, extra)
        killed(url)
        density(b)
        server = offline(b, url, server, folder, extra)
    finally:
        if failures or os.environ.get("PF_WEB_LOG"):
            print("page log:\n  " + "\n  ".join(b.console[-60:]))
        b.close()
        stop(server)
        shutil.rmtree(extra, ignore_errors=True)
    if failures:
        sys.exit(1)
    print("web e2e: all checks passed")


def density(b):
    """The canvas takes the screen's full density, up to a large tablet's pixels, and follows a change of it alone."""
    def fit(width, height, ratio):
        b.send("Emulation.setDeviceMetricsOverride",
               {"width": width, "height": height, "deviceScaleFactor": ratio, "mobile": True})
        b.pump(0.6)
        return b.eval("[Module.canvas.width, Module.canvas.height]")

    cases = (((W, H, 2.625), [1418, 2520]), ((W, H, 3), [1620, 2880]), ((1366, 1024, 2), [2732, 2048]),
             ((1366, 1024, 3), [2732, 2048]), ((W, H, 1), [W, H]))
    for (width, height, ratio), want in cases:
        got = fit(width, height, ratio)
        check(got == want, f"at {width}x{height} and density {ratio} the canvas is {got} (want {want})")


def offline(b, url, server, folder, extra):
    """A second visit comes from the service worker's store; without the server the page still starts; a new
    build on the server is what the next online start runs, and it too starts offline afterwards."""
    origin = url.rsplit("/", 1)[0]
    b.send("Storage.clearDataForOrigin", {"origin": origin, "storageTypes": "all"})
    b.send("Network.clearBrowserCache")

    def start(what):
        b.send("Page.navigate", {"url": "about:blank"})
        b.pump(0.3)
        b.send("Page.navigate", {"url": url})
        b.pump(0.5)
        drawn = b.wait_for("typeof Module !== 'undefined' && Module.pfFirstFrame", 60)
        check(bool(drawn), f"{what}: the page draws ({drawn and round(drawn)} ms)")
        return drawn

    start("a first visit")
    check(bool(b.wait_for(KEPT, 20)), "the service worker keeps the files")
    before = SENT[0]
    start("a second visit")
    b.pump(1.0)
    again = SENT[0] - before
    check(again <= 50_000, f"a second visit is {again / 1e3:.1f} KB over the wire, at most 50")

    port = server.server_address[1]
    stop(server)
    if start("offline"):
        wait_frames(b, 1.5)
        dimmed = Shot(b).brightness(20, 20)
        b.tap(*ACCEPT)
        wait_frames(b, 0.8)
        check(Shot(b).brightness(20, 20) > dimmed, "offline the app starts and plays: a tap accepts the prompt")

    # The next build: its script has a new name and marks the page; index.html and sw.js point at it.
    nxt = os.path.join(extra, "next")
    shutil.copytree(folder, nxt, ignore=shutil.ignore_patterns("CMakeFiles", "*.a", "gen"))
    old = next(n for n in os.listdir(nxt) if serve_py.NAMED.search("/" + n) and n.endswith(".js"))
    new = "index.0123456789ab.js"
    with open(os.path.join(nxt, old), "rb") as f:
        script = b"window.pfBuild = 'next';\n" + f.read()
    with open(os.path.join(nxt, new), "wb") as f:
        f.write(script)
    with open(os.path.join(nxt, new + ".gz"), "wb") as f:
        f.write(gzip.compress(script))
    if os.path.exists(os.path.join(nxt, old + ".br")):
        os.remove(os.path.join(nxt, old + ".br"))  # the new script goes as gzip
    for name in ("index.html", "sw.js"):
        path = os.path.join(nxt, name)
        with open(path, encoding="utf-8") as f:
            text = f.read().replace(old, new)
        if name == "sw.js":
            text = text.replace("var VERSION = '", "var VERSION = 'next-")
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
    server = serve(nxt, extra, port)
    start("online with a new build")
    check(b.eval("window.pfBuild") == "next", "an online start runs the new build")
    store = b.wait_for(kept("pf-page-next-"), 20)
    check(bool(store), f"the new build's worker keeps its files ({store})")
    port = server.server_address[1]
    stop(server)
    start("offline after the new build")
    check(b.eval("window.pfBuild") == "next", "offline the new build starts")
    return serve(folder, extra, port)


def links(b, url, extra, menu):
    """The banner through the page's fetch, and links behind the question."""
    origin = url.rsplit("/", 1)[0]
    banners = []
    for name in ("balloon", "rainbow", "star", "sun"):
        shutil.copy(os.path.join(ROOT, "assets/resources/Stickers", name + ".png"), extra)
        banners.append({"img": f"{origin}/test/{name}.png", "url": f"https://example.org/{name}"})
    with open(os.path.join(extra, "catalogue.json"), "w") as f:
        json.dump({"banners": banners, "popups": []}, f)
    with open(os.path.join(extra, "big.png"), "wb") as f:
        f.write(b"\0" * (5 << 20))  # past the 4 MiB an image may take
    for name, img in (("missing", "nothing-here.png"), ("big", "big.png")):
        with open(os.path.join(extra, name + ".json"), "w") as f:
            json.dump({"banners": [{"img": f"{origin}/test/{img}", "url": "https://example.org/x"}], "popups": []}, f)

    def promo(catalogue):
        return ["/assets/templates/Systems/CrossPromoManager.json", '"m_jsonUrlAndroid": ""',
                f'"m_jsonUrlAndroid": "{origin}/test/{catalogue}"']
    no_gate = ["/assets/templates/Systems/GrownUpsGate.json", '"m_isOn": true', '"m_isOn": false']

    def start(edits):
        script = b.send("Page.addScriptToEvaluateOnNewDocument", {"source": OVERRIDES % json.dumps(edits)})
        b.send("Page.navigate", {"url": url})
        b.pump(0.5)
        b.wait_for("typeof Module !== 'undefined' && Module.pfFirstFrame", 60)
        wait_frames(b, 2.5)
        return script["identifier"]

    # Downloads that fail: each is logged with its reason, and nothing is stored.
    for catalogue, reason in (("missing.json", "HTTP status 404"), ("big.json", "body larger than the limit")):
        b.send("Storage.clearDataForOrigin", {"origin": origin, "storageTypes": "all"})
        seen = len(b.console)
        script = start([promo(catalogue)])
        log = b.console[seen:]
        failed = [line for line in log if "web: GET" in line and "failed" in line]
        check(any(reason in line for line in failed) and not any("refresh stored json" in line for line in log),
              f"a banner image that fails ({reason}) is logged and nothing is stored ({failed[-1:] or log[-3:]})")
        b.send("Page.removeScriptToEvaluateOnNewDocument", {"identifier": script})

    b.send("Storage.clearDataForOrigin", {"origin": origin, "storageTypes": "all"})
    script = start([promo("catalogue.json")])
    b.tap(*ACCEPT)
    wait_frames(b, 1.5)
    banner = Shot(b)
    shown = sum(1 for x in BANNER_SLOTS if differs(menu.pixel(x, 44), banner.pixel(x, 44)))
    check(any("cross promo : refresh stored json" in line for line in b.console) and shown == 4,
          f"the banner's catalogue and icons come through the page's fetch ({shown} of 4 icons shown)")
    b.tap(BANNER_SLOTS[0], 44)
    wait_frames(b, 0.5)
    asked = Shot(b)
    check(differs(banner.pixel(270, 300), asked.pixel(270, 300)) and b.eval("window.pfOpened.length") == 0,
          "a tap on an icon asks the grown-ups' question and opens nothing yet")
    b.send("Page.removeScriptToEvaluateOnNewDocument", {"identifier": script})

    start([promo("catalogue.json"), no_gate])
    b.tap(BANNER_SLOTS[0], 44)
    wait_frames(b, 0.5)
    opened = b.eval("window.pfOpened")
    check(opened == ["https://example.org/balloon"], f"with the question switched off the icon opens a tab ({opened})")


def drawing_png(path, w=400, h=300):
    """Two rings in felt pen on white paper."""
    import math
    import zlib
    rows = bytearray()
    for y in range(h):
        rows.append(0)
        for x in range(w):
            d = math.hypot(x - w / 2, y - h / 2)
            ink = abs(d - 100) < 5 or abs(d - 50) < 5
            rows += bytes((30, 40, 160)) if ink else b"\xff\xff\xff"

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xffffffff)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0)) +
                chunk(b"IDAT", zlib.compress(bytes(rows))) + chunk(b"IEND", b""))


def my_pictures(b, url, extra):
    """A picture chosen through the page's file input joins "My pictures" and is filled."""
    origin = url.rsplit("/", 1)[0]
    drawing = os.path.join(extra, "drawing.png")
    drawing_png(drawing)
    b.send("Storage.clearDataForOrigin", {"origin": origin, "storageTypes": "all"})
    no_gate = ["/assets/templates/Systems/GrownUpsGate.json", '"m_isOn": true', '"m_isOn": false']
    script = b.send("Page.addScriptToEvaluateOnNewDocument", {"source": OVERRIDES % json.dumps([no_gate])})
    b.send("Page.setInterceptFileChooserDialog", {"enabled": True})
    b.send("Page.navigate", {"url": url})
    b.pump(0.5)
    b.wait_for("typeof Module !== 'undefined' && Module.pfFirstFrame", 60)
    wait_frames(b, 2.0)
    b.tap(*ACCEPT)
    wait_frames(b, 0.8)
    b.tap(*PLAY)
    wait_frames(b, 0.8)
    b.tap(*MY_PICTURES)
    wait_frames(b, 0.5)
    seen = len(b.events)
    b.tap(*FISH)  # the "+" tile is the group's first
    wait_frames(b, 0.5)
    chooser = [e for e in b.events[seen:] if e.get("method") == "Page.fileChooserOpened"]
    if not check(bool(chooser), "the \"+\" tile opens the page's file picker"):
        return
    b.send("DOM.setFileInputFiles", {"files": [drawing], "backendNodeId": chooser[0]["params"]["backendNodeId"]})
    b.wait_for("!!document.getElementById('pf-picture') && Module.pfPickCount === 1", 10)
    wait_frames(b, 3.0)
    card = Shot(b)
    inked = [card.count(box, lambda p: p[0] < 80 and p[1] < 80 and p[2] < 80) for box in PREVIEWS]
    check(all(n > 200 for n in inked), f"the chosen file shows three detail levels ({inked} dark pixels)")
    made = [line for line in b.console if "my pictures: " in line and " made in " in line]
    ms = int(made[-1].rsplit(" ", 2)[-2]) if made else None
    check(ms is not None and ms < 3000, f"the three levels are made in under three seconds ({ms} ms)")
    b.tap(*PREVIEWS_SOME)
    wait_frames(b, 1.5)
    b.tap(*FISH)  # now the added picture, then the "+"
    wait_frames(b, 1.0)
    b.tap(*MIDDLE)
    wait_frames(b, 0.3)
    check(is_red(Shot(b).pixel(*MIDDLE)), "the added picture is filled")
    b.send("Page.removeScriptToEvaluateOnNewDocument", {"identifier": script["identifier"]})


def to_animals(b):
    """From the menu to the level select's "Animals" group."""
    b.tap(*PLAY)
    wait_frames(b, 0.8)
    b.tap(*ANIMALS)
    wait_frames(b, 0.5)


def killed(url):
    """A fill, and a sticker drop, then the browser killed 2 s later (SIGKILL: no
    pagehide, no beforeunload); relaunched on the same profile, both are there."""
    profile = tempfile.mkdtemp(prefix="pf-web-killed-")
    try:
        def start():
            b = cdp.Browser(width=W, height=H, profile=profile)
            b.open(url, W, H)
            b.wait_for("typeof Module !== 'undefined' && Module.pfFirstFrame", 60)
            wait_frames(b, 2.0)
            return b

        def kill(b):
            b.proc.kill()  # SIGKILL: the page hears nothing
            b.proc.wait(10)

        b = start()
        b.tap(*ACCEPT)
        wait_frames(b, 0.8)
        to_animals(b)
        b.tap(*FISH)
        wait_frames(b, 1.0)
        b.tap(*REGION)
        b.pump(2.0)
        kill(b)
        b = start()
        to_animals(b)
        kept = Shot(b).count(FISH_THUMB, is_red)
        check(kept > 300, f"a fill 2 s before the browser was killed is kept ({kept} red pixels in the thumbnail)")
        b.tap(*FISH)
        wait_frames(b, 1.0)
        check(is_red(Shot(b).pixel(*REGION)), "and the picture reopens with it")

        # The star from the tray onto the picture, then the kill.
        b.tap(*TO_STICKER)
        wait_frames(b, 1.5)
        b.touch("touchStart", [STAR])
        for step in range(1, 13):
            b.pump(0.03)
            b.touch("touchMove", [(STAR[0] + (DROP[0] - STAR[0]) * step // 12, STAR[1] + (DROP[1] - STAR[1]) * step // 12)])
        b.pump(0.05)
        b.touch("touchEnd", [])
        wait_frames(b, 0.5)
        check(Shot(b).count(around(DROP), is_yellow) > 100, "the star is dropped on the picture")
        b.pump(2.0)
        kill(b)
        b = start()
        to_animals(b)
        b.tap(*FISH)
        wait_frames(b, 1.0)
        b.tap(*TO_STICKER)
        wait_frames(b, 1.5)
        stars = Shot(b).count(around(DROP), is_yellow)
        check(stars > 100, f"a sticker dropped 2 s before the browser was killed is still there ({stars} yellow pixels)")
        b.close()
    finally:
        shutil.rmtree(profile, ignore_errors=True)


if __name__ == "__main__":
    main()
