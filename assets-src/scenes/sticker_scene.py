#!/usr/bin/env python3
"""Writes assets/scenes/Sticker.json, the sticker play scene, from the tables
below (sticker list, layout placements). Run from anywhere; deterministic."""
import json
import os

STICKERS = ["star", "heart", "sun", "flower", "balloon", "rainbow", "crown", "cupcake", "fish", "car"]
BACKGROUNDS = ["UI/bg_coloring", "UI/bg_menu", "UI/bg_levelselect"]
CONFETTI = [f"sprite:Confetti/{i}" for i in range(1, 9)]
SLOT = 190           # tray units per sticker
STRIP_W = 20 + SLOT * len(STICKERS)
PORTRAIT = 1.1       # widest parent shape that still counts as portrait


def place(anchor, pos, size, max_aspect=None, fit=None, pivot=None, anchor_max=None):
    p = {}
    if max_aspect is not None:
        p["maxAspect"] = max_aspect
    p["anchorMin"] = anchor
    p["anchorMax"] = anchor_max or anchor
    if pivot:
        p["pivot"] = pivot
    p["pos"] = pos
    p["size"] = size
    if fit is not None:
        p["fit"] = fit
    return p


def layout(*placements):
    return {"type": "AspectLayout", "m_placements": list(placements)}


def stretch():
    return {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}


def sfx(name):
    return [{"m_sfxName": name}]


def fade(tween_id, steps):
    return {"type": "TweenFade", "m_tweenData": {"m_id": tween_id}, "m_type": 0,
            "m_fadeData": [{"m_alpha": a, "m_tween": {"m_timeData": {"m_duration": {"m_min": d, "m_max": d}}}}
                           for a, d in steps]}


def button(oid, name, sprite, portrait_pos, landscape_pos, event, extra):
    return {
        "id": oid, "name": name,
        "components": [
            layout(place([0, 1] if portrait_pos[0] > 0 else [1, 1], portrait_pos, [150, 150], PORTRAIT),
                   place([0, 0.5], landscape_pos, [150, 150])),
            {"type": "PtdObject", "m_isSaveable": False},
            {"type": "Image", "sprite": f"sprite:UI/{sprite}", "preserveAspect": True},
            {"type": "PtdTappable", "m_tapData": [{"m_senderId": oid, "m_eventId": event, "m_sfxs": sfx("button")}]},
        ] + extra,
    }


def nav(event, scene):
    return {"type": "PtdNavigatorScene", "m_navSceneEvs": [{"m_type": 0, "m_eventId": event, "m_sceneId": scene}]}


def backgrounds_picture():
    """One image showing the chosen background: the choice is an arrayable's
    value; the sticker board keeps it for the picture and sends it again when
    the scene starts."""
    any_sender = {"m_senderId": "", "m_compareSenderType": 1}
    return {
        "id": "bg", "name": "Background", "rect": stretch(),
        "components": [
            {"type": "PtdObject", "m_isSaveable": False},
            {"type": "Image", "sprite": f"sprite:{BACKGROUNDS[0]}", "raycastTarget": False},
            {"type": "PtdArrayable", "m_target": "@bg/Image", "m_defaultKeyId": "bg", "m_defaultValueId": "bg_0",
             "m_valueEvs": [dict({"m_type": 1, "m_eventId": "bg_", "m_compareEvType": 2}, **any_sender)],
             "m_keyData": [{"m_id": "bg", "m_valueData": [{"m_id": f"bg_{i}", "m_sprite": f"sprite:{b}"}
                                                         for i, b in enumerate(BACKGROUNDS)]}]},
        ],
    }


def sticker(i, name):
    """A tray sticker: the source of the copies a drag takes out."""
    return {
        "name": f"Slot{i}",
        "rect": {"pos": [-STRIP_W / 2 + 10 + SLOT * i + SLOT / 2, 0], "size": [SLOT, SLOT]},
        "children": [{
            "id": f"sticker_{name}", "name": name,
            "rect": {"size": [160, 160]},
            "components": [{"type": "Image", "sprite": f"sprite:Stickers/{name}", "preserveAspect": True}],
        }],
    }


def board(picture, tray):
    return {
        "id": "board", "name": "Board", "rect": stretch(),
        "components": [
            {"type": "PtdObject", "m_isSaveable": True},
            {"type": "StickerBoard", "m_picture": "@picture", "m_holder": "@stickers", "m_tray": "@tray",
             "m_strip": "@strip", "m_dragLayer": "@drag", "m_template": "@stickerTemplate",
             "m_sources": [f"@sticker_{n}/Image" for n in STICKERS], "m_size": 200, "m_maxCount": 200,
             "m_backgroundEv": {"m_type": 1, "m_eventId": "bg_", "m_compareEvType": 2, "m_senderId": "bgbutton"},
             "m_placedEv": {"m_senderId": "board", "m_eventId": "sticked"},
             "m_pickSfx": {"m_sfxName": "sticker_pick"}, "m_stickSfx": {"m_sfxName": "sticker_sparkle"},
             "m_backSfx": {"m_sfxName": "sticker_drop"}, "m_fullSfx": {"m_sfxName": "sticker_drop"}},
        ],
        "children": [picture, tray,
                     {"id": "stickerTemplate", "name": "StickerTemplate", "active": False, "rect": {"size": [200, 200]},
                      "components": [{"type": "Image", "preserveAspect": True}]}],
    }


def scene():
    picture = {
        "id": "pictureArea", "name": "PictureArea",
        "components": [layout(
            place([0, 0], [0, 50], [-40, -500], PORTRAIT, anchor_max=[1, 1]),
            place([0, 0], [100, 140], [-260, -320], anchor_max=[1, 1]))],
        "children": [{
            "name": "PictureHolder",
            "components": [layout(place([0.5, 0.5], [0, 0], [1024, 1024], fit=1))],
            "children": [
                {"name": "Shadow", "rect": {"pos": [10, -14], "size": [1024, 1024]},
                 "components": [{"type": "Image", "color": "#3D2C5C40", "raycastTarget": False}]},
                {"id": "picture", "name": "Picture", "rect": {"size": [1024, 1024]},
                 "components": [
                     {"type": "PtdObject", "m_isSaveable": False},
                     {"type": "Image", "sprite": "sprite:Coloring/Book1/1"},
                     {"type": "PtdTextureReader", "m_image": "@picture/Image", "isLoadFromTexture": True},
                     {"type": "PtdDoneLevelCheck", "m_isOnFirstTime": {"m_senderId": "picture", "m_eventId": "first_time"}},
                     {"type": "PtdRecordLevelSelect"},
                 ],
                 "children": [{"id": "stickers", "name": "Stickers", "rect": stretch()}]},
            ],
        }],
    }
    tray = {
        "id": "tray", "name": "Tray",
        "components": [
            layout(place([0, 0], [0, 150], [-40, 240], PORTRAIT, anchor_max=[1, 0]),
                   place([0, 0], [110, 150], [-260, 240], anchor_max=[1, 0])),
            {"type": "Image", "sprite": "sprite:UI/panel", "borderMin": [100, 100], "borderMax": [100, 100]},
            {"type": "Mask"},
        ],
        "children": [{
            "id": "strip", "name": "Strip",
            "rect": {"anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "pivot": [0, 0.5], "pos": [0, 0],
                     "size": [STRIP_W, 220]},
            "components": [{"type": "Image", "color": "#FFFFFF00"}],
            "children": [sticker(i, n) for i, n in enumerate(STICKERS)],
        }],
    }
    hint = {
        "name": "StickerHint", "rect": stretch(),
        "components": [{"type": "HintHand", "m_hint": "sticker", "m_hand": "@stickerHand/Image",
                        "m_spot": "@stickerSpot/Image", "m_board": "@board/StickerBoard", "m_idleSeconds": 2}],
        "children": [
            {"id": "stickerSpot", "name": "StickerSpot", "rect": {"size": [160, 160]},
             "components": [{"type": "Image", "preserveAspect": True, "raycastTarget": False}]},
            {"id": "stickerHand", "name": "StickerHand", "rect": {"pivot": [0.42, 0.93], "size": [170, 170]},
             "components": [{"type": "Image", "sprite": "sprite:UI/hint_hand", "raycastTarget": False}]},
        ],
    }
    confetti = {
        "id": "confetti", "name": "Confetti", "rect": stretch(),
        "components": [
            {"type": "PtdObject", "m_isSaveable": False},
            {"type": "ConfettiController", "m_sprites": CONFETTI, "m_template": "@confettiPiece",
             "m_onStartConfettiEv": {"m_type": 1, "m_senderId": "picture", "m_eventId": "first_time"},
             "m_onStopConfettiEv": {"m_type": 0, "m_eventId": "confetti_done"}, "m_total": 150},
            # The shower fades out over its last second; the stop event follows.
            {"type": "CanvasGroup", "blocksRaycasts": False},
            dict(fade("tw_timer", [(1, 3.0), (0, 1.0)]), m_type=1),
            {"type": "PtdVisual", "m_visualEvs": [
                {"m_type": 1, "m_senderId": "picture", "m_eventId": "first_time", "m_data": [{"m_tweenId": "tw_timer"}],
                 "m_onDoneTweenEv": {"m_senderId": "confetti", "m_eventId": "confetti_done"}}]},
            {"type": "PtdAudio", "m_audioEvs": [
                {"m_type": 1, "m_senderId": "picture", "m_eventId": "first_time", "m_sfxs": sfx("celebrate")}]},
        ],
        "children": [{"id": "confettiPiece", "name": "ConfettiPiece", "rect": {"size": [48, 48]},
                      "components": [{"type": "Image", "raycastTarget": False}, {"type": "Confetti"}]}],
    }
    flash = {
        "id": "flash", "name": "Flash", "rect": stretch(),
        "components": [
            {"type": "PtdObject", "m_isSaveable": False},
            {"type": "Image", "color": "#FFFFFF00", "raycastTarget": False},
            # Held clear for a moment first: the photo is the frame of the tap.
            fade("tw_flash", [(0, 0.1), (1, 0.06), (0, 0.35)]),
            {"type": "PtdVisual", "m_visualEvs": [
                {"m_type": 1, "m_senderId": "camera", "m_eventId": "snap", "m_data": [{"m_tweenId": "tw_flash"}]}]},
        ],
    }
    buttons = [
        button("home", "Home", "btn_home", [120, -100], [110, 400], "tap_home", [nav("tap_home", "LevelSelect")]),
        button("tocoloring", "ToColoring", "btn_look_pencil", [290, -100], [110, 230], "tap_coloring",
               [nav("tap_coloring", "Game")]),
        button("bgbutton", "BackgroundButton", "btn_background", [-270, -100], [110, -230], "bg_1", []),
        button("camera", "Camera", "btn_camera", [-100, -100], [110, -400], "snap", [
            {"type": "PtdScreenCapture", "m_captureEvs": [{"m_type": 0, "m_eventId": "snap"}],
             "m_fileName": "coloring_", "m_area": "@picture", "m_subjects": ["@backgrounds", "@pictureArea"],
             "m_resolution": "@picture/Image", "m_frame": 0.06},
            {"type": "PtdAudio", "m_audioEvs": [{"m_type": 0, "m_eventId": "snap", "m_sfxs": sfx("shutter")}]},
        ]),
    ]
    # The background button cycles through the backgrounds: 1, 2, then 0 again.
    buttons[2]["components"][3]["m_tapData"] = [
        {"m_senderId": "bgbutton", "m_eventId": f"bg_{i}", "m_sfxs": sfx("pop")} for i in (1, 2, 0)]
    backgrounds = {
        "id": "backgrounds", "name": "Backgrounds",
        "components": [layout(place([0.5, 0.5], [0, 0], [1080, 1920], fit=2))],
        "children": [backgrounds_picture()],
    }
    main = {
        "id": "main", "name": "Main", "rect": stretch(),
        "components": [layout(place([0.5, 0.5], [0, 0], [100, 100], fit=3))],
        "children": [backgrounds, board(picture, tray), {"id": "layer", "name": "Layer", "rect": stretch()}] + buttons +
                    [{"id": "drag", "name": "DragLayer", "rect": stretch()}, hint, confetti, flash],
    }
    return {
        "dragThreshold": 10,
        "objects": [
            {"name": "SceneStarter", "components": [{"type": "SceneStarter", "m_sceneControllerObjs": ["@ptd"]}]},
            {"id": "ptd", "name": "PtdController", "components": [
                {"type": "PtdGameController", "m_screenId": "sticker", "m_mainScreen": "@main",
                 "m_objectRoot": "@root", "m_layerGroup": "@layer"}]},
            {"name": "Canvas",
             "components": [{"type": "Canvas", "sortingOrder": 0},
                            {"type": "CanvasScaler", "referenceResolution": [1080, 1080], "screenMatchMode": 1}],
             "children": [{"id": "root", "name": "Root", "rect": stretch(), "children": [main]}]},
        ],
    }


HEADER = """// The sticker play scene (generated by assets-src/scenes/sticker_scene.py).
// The child's coloured picture in the middle with confetti the first time it
// comes here, a scrolling tray of sticker stamps whose copies stick onto the
// picture (or slide back to the tray), a choice of three backgrounds, all
// kept per picture, home, back to colouring and a camera that keeps a photo
// of the screen. The canvas scaler
// keeps the shorter side 1080 units; portrait screens have a top row of
// buttons, landscape ones a column at the left; the tray runs along the bottom.
"""

if __name__ == "__main__":
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "scenes", "Sticker.json")
    with open(out, "w") as f:
        f.write(HEADER + json.dumps(scene(), indent=1) + "\n")
