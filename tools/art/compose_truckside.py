#!/usr/bin/env python3
"""Renders preview pictures of the chassis station from tools/art/truckside_layout.json,
through SDL_image's nanosvg (the game's rasteriser): the scene at each phase of its chain,
debug views of the drop boxes, sockets, seams and the zoomed front, and a sheet of every
image. Usage: python3 tools/art/compose_truckside.py [outdir]   (default /tmp/truckside_art)
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import art_compose as ac  # noqa: E402

OUT = sys.argv[1] if len(sys.argv) > 1 else "/tmp/truckside_art"
State = ac.State


def render(state, exe, file, cx, cy, size):
    ac.render(state, exe, OUT, file, cx, cy, size)


SIDE = ["part%d" % n for n in range(1, 13)]
FRONT = ["frontpart%d" % n for n in range(1, 14)]


def placed(st, names):
    """Outlines shown as finished and their parts gone."""
    for n in names:
        st.set(n + "a", alpha=1)
        st.set(n, alpha=0)
        if n == "frontpart4":
            for c in ("fogL", "fogR"):
                st.set(n + "a_" + c, alpha=1)
                st.set(n + "_" + c, alpha=0)
        if n + "_rim" in st.t:
            st.set(n + "_rim", alpha=0)


def in_turn(st, outline):
    """The outline at half opacity over its guide (the guide shows while the outline is in turn)."""
    st.set(outline, alpha=0.5)
    if outline + "_guide" in st.t:
        st.set(outline + "_guide", alpha=1)


def carry_crane(st, n, trolley_x, hook_y):
    st.set("trolley", pos=(trolley_x, 0, 0)).set("middle", pos=(0, hook_y, 0))
    st.set("part%d" % n, parent="middle", pos=(0, 0.43, 0))
    in_turn(st, "part%da" % n)


def arm_at(st, n, pos):
    st.set("dragArm", pos=pos)
    st.set("part%d" % n, parent="dragArm", pos=(0, 0, 0))
    in_turn(st, "part%da" % n)


def crane_gone(st):
    st.set("rail", pos=(-8, 2.47, 1)).set("controller", pos=(4.1, 7, 1))


def scenes(table, order):
    def new():
        st = State(table, order)
        return st.set("loadingscene", scale=0)  # the cover is gone once the bar is full

    loading = State(table, order)
    loading.t["bar"]["size"] = [3.8, 0.31]
    yield "00_loading.png", loading, (0, 0, 5)
    yield "01_start.png", new(), (0, 0, 5)
    yield "02_intro.png", new().set("pop", scale=1), (0, 0, 5)
    st = new().set("controller", pos=(4.1, 0.32, 1))
    carry_crane(st, 1, -8.05, -1.8)
    yield "03_crane_pickup.png", st, (0, 0, 5)
    st = new().set("controller", pos=(4.1, 0.32, 1))
    placed(st, ["part1"])
    carry_crane(st, 2, 1.0, -2.1)
    yield "04_crane_carry_cab.png", st, (0, 0, 5)
    st = new().set("controller", pos=(4.1, 0.32, 1))
    placed(st, ["part1", "part2", "part3"])
    rail_x = st.world("rail")[0]
    carry_crane(st, 4, -3.925 - rail_x, 0.35 - 0.43 - 2.47)  # box exactly over its place
    yield "05_crane_box_on_target.png", st, (0, 0, 5)
    st = new()
    crane_gone(st)
    placed(st, SIDE[:4])
    arm_at(st, 5, (-3.1, -3.76, 1))
    yield "06_arm_arrives.png", st, (0, 0, 5)
    st = new()
    crane_gone(st)
    placed(st, SIDE[:9])
    arm_at(st, 10, (0.75 + 3.0 - 0.3, -1.58 - 0.2, 0))
    yield "07_arm_wheel_near.png", st, (0, 0, 5)
    st = new()
    crane_gone(st)
    placed(st, SIDE)
    st.set("dragArm", pos=(-5.71, 0.36, 1))
    st.set("cylinder", pos=(3.97, -4.05, 0)).set("torch", pos=(2.5, -2, 0))
    for i in (1, 2, 3):
        st.set("weldline%d" % i, alpha=1)
    st.set("Arrow1", alpha=1)
    yield "08_welding_home.png", st, (0, 0, 5)
    st.set("Arrow1", alpha=0).set("Arrow3", alpha=1)
    st.set("torch", pos=(0.38 + 0.4 + 0.6, -0.29 - 0.78 - 0.2, 0))
    yield "08b_welding_seam3.png", st, (0, 0, 5)
    st.set("Arrow3", alpha=0).set("Arrow1", alpha=1)
    st.set("torch", pos=(-3.3 + 0.4, -0.85 - 0.78, 0))
    yield "09_welding_seam1.png", st, (0, 0, 5)
    st = new()
    crane_gone(st)
    placed(st, SIDE)
    yield "10_side_finished.png", st, (0, 0, 5)
    st = new()
    crane_gone(st)
    placed(st, SIDE)
    st.set("frontSideRail", pos=(11.38, 2.47, 1))
    yield "11_front_before_zoom.png", st, (9.6, 0, 5)
    in_turn(st, "frontpart1a")
    yield "12_front_zoomed.png", st, (9.6, 0, 2.4)
    st.set("frontpart1a_guide", alpha=0)
    placed(st, FRONT[:6])
    in_turn(st, "frontpart7a")
    st.set("frontpart7", pos=(9.6, 1.0, 0))
    yield "13_front_halfway.png", st, (9.6, 0, 2.4)
    st = new()
    crane_gone(st)
    placed(st, SIDE)
    st.set("frontSideRail", pos=(11.38, 2.47, 1))
    placed(st, FRONT)
    st.set("next", scale=1)
    yield "14_front_finished.png", st, (9.6, 0, 3.2)


def debug_side(table, order):
    st = State(table, order).set("loadingscene", scale=0)
    st.set("controller", pos=(4.1, 0.32, 1))
    for n in SIDE:
        in_turn(st, n + "a")
    rail_x = st.world("rail")[0]
    top_y = st.world("rail")[1]
    # where the carried part's centre can go: trolley x -8.05 .. 1.83, hook y -4.05 .. -1.75
    xl, xr = rail_x - 8.05, rail_x + 1.83
    yl, yh = top_y - 4.05 + 0.43, top_y - 1.75 + 0.43
    st.box((xl + xr) / 2, (yl + yh) / 2, xr - xl, yh - yl, (255, 255, 255))
    for n in SIDE[:4]:
        o = table[n]
        x, y, _ = table[n + "a"]["position"]
        st.box(x, y, o["size"][0], o["size"][1], (255, 80, 80))  # drop succeeds inside
    for n in SIDE[4:]:
        x, y, _ = table[n + "a"]["position"]
        st.box(x, y, 1.0, 1.0, (80, 255, 120))  # arm box 0.5 + socket box 0.5
    for i in (1, 2, 3):
        o = table["weldline%d" % i]
        tw, th, _ = o["trigger"]["size"]
        st.box(o["position"][0], o["position"][1], tw, th, (255, 220, 0))
    st.box(-6.1, -3.76, 0.5, 0.5, (255, 120, 0))  # arm's trigger box on arrival
    # the arm's grip on arrival: the gripper and part5, at least a tenth of the view each way
    grip_w = max(table["dragArm"]["size"][0], table["part5"]["size"][0], 1.0)
    grip_h = max(table["dragArm"]["size"][1], table["part5"]["size"][1], 1.0)
    st.box(-6.1, -3.76, grip_w, grip_h, (0, 200, 255))
    st.box(2.5 + 0.8, -2 - 0.89, 0.71, 1.56, (0, 200, 255))  # torch's touch area at home
    tip = table["torch_col"]["position"]  # local to the torch
    st.box(2.5 + tip[0], -2 + tip[1], 0.3, 0.3, (255, 120, 0))  # torch tip at home
    st.set("torch", pos=(2.5, -2, 0)).set("cylinder", pos=(3.97, -4.05, 0))
    return st


def debug_front(table, order):
    st = State(table, order).set("loadingscene", scale=0)
    crane_gone(st)
    placed(st, SIDE)
    st.set("frontSideRail", pos=(11.38, 2.47, 1))
    for n in FRONT:
        in_turn(st, n + "a")
        x, y, _ = table[n + "a"]["position"]
        st.box(x, y, 1.0, 1.0, (255, 220, 0))  # open square of side 1 around the outline
    st.box(9.6, 0, 7.2, 4.8, (255, 255, 255))
    return st


def check(table, order):
    """Prints the facts the controller's constants rely on; returns the number of failures."""
    st = State(table, order)
    fails = []

    def expect(ok, text):
        print(("ok    " if ok else "FAIL  ") + text)
        if not ok:
            fails.append(text)

    cam_x, view_half_w, view_half_h = 0.0, 7.5, 5.0
    rail = st.world("rail")
    beam = table["railBeam"]
    beam_right = rail[0] + beam["position"][0] + beam["size"][0] / 2
    crane_x = st.world("crane")[0]
    left_end, right_end = rail[0] - 8.05, rail[0] + 1.83
    expect(crane_x - 8 + (beam_right - rail[0]) < cam_x - view_half_w,
           "rail at its leaving place (-8, 2.47, 1) lies off screen (beam right end %.2f)" %
           (crane_x - 8 + beam_right - rail[0]))
    panel = table["controller"]
    panel_left = panel["position"][0] - panel.get("pivot", (0.5, 0.5))[0] * panel["size"][0]
    expect(right_end < panel_left,
           "trolley's right limit (world %.2f) stays left of the crane panel (%.2f)" % (right_end, panel_left))
    hook_lo, hook_hi = rail[1] - 4.05 + 0.43, rail[1] - 1.75 + 0.43
    for n in range(1, 5):
        part, outline = table["part%d" % n], table["part%da" % n]
        ox, oy, oz = outline["position"]
        w, h = part["size"]
        exact = left_end <= ox <= right_end and hook_lo <= oy <= hook_hi
        expect(exact and oz == rail[2] + st.t["trolley"]["position"][2] + st.t["middle"]["position"][2],
               "part%d can be carried exactly onto its outline (%.3f, %.3f), z %.0f; drop box %.2f x %.2f; "
               "at pick-up %.2f units show at the left edge" % (n, ox, oy, oz, w, h,
                                                                 left_end + w / 2 + view_half_w))
        px, py, _ = part["position"]
        expect(px - w / 2 >= cam_x - view_half_w - 0.2 and py - h / 2 >= -view_half_h - 0.5,
               "part%d waits on screen (%.2f, %.2f)" % (n, px, py))
    expect(left_end > cam_x - view_half_w, "the pick-up point (trolley's left limit, world %.2f) is on "
           "screen" % left_end)
    arm_root = st.world("armRig")
    arrive = (arm_root[0] - 3.1, arm_root[1] - 3.76)
    park = (arm_root[0] - 5.71, arm_root[1] + 0.36)
    for n in range(5, 13):
        w, h = table["part%d" % n]["size"]
        ox, oy, _ = table["part%da" % n]["position"]
        expect(park[0] + w / 2 < -view_half_w, "part%d hangs on the arm out of sight at the return place" % n)
        expect(abs(arrive[0]) + w / 2 <= view_half_w + 0.01 and arrive[1] - h / 2 >= -view_half_h - 0.01,
               "part%d arrives fully on screen" % n)
        expect(abs(arrive[0] - ox) >= 0.5 or abs(arrive[1] - oy) >= 0.5, "part%d does not fit on arrival" % n)
    tip_at = table["torch_col"]["position"]  # local to the torch, at home at (2.5, -2)
    tip = (2.5 + tip_at[0], -2 + tip_at[1])
    seams = []
    for s in (1, 2, 3):
        o = table["weldline%d" % s]
        (x, y, _), (tw, th, _) = o["position"], o["trigger"]["size"]
        seams.append((x - tw / 2, y - th / 2, x + tw / 2, y + th / 2))
        clear = tip[0] + 0.15 < x - tw / 2 or tip[0] - 0.15 > x + tw / 2 or tip[1] + 0.15 < y - th / 2 or \
            tip[1] - 0.15 > y + th / 2
        expect(clear, "torch tip at home (%.2f, %.2f) is clear of weldline%d" % (tip[0], tip[1], s))
    for a in range(3):
        for b in range(a + 1, 3):
            A, B = seams[a], seams[b]
            gap = max(B[0] - A[2], A[0] - B[2], B[1] - A[3], A[1] - B[3])
            expect(gap > 0, "weldline%d and weldline%d boxes are apart (gap %.2f)" % (a + 1, b + 1, gap))
    for size in (2.4, 2.392):
        x0, x1, y0, y1 = 9.6 - 1.5 * size, 9.6 + 1.5 * size, -size, size
        inside = True
        for n in range(1, 14):
            for name in ("frontpart%d" % n, "frontpart%da" % n):
                o = table[name]
                (x, y, _), (w, h) = o["position"], o["size"]
                inside &= x - w / 2 >= x0 and x + w / 2 <= x1 and y - h / 2 >= y0 and y + h / 2 <= y1
        expect(inside, "all front parts and outlines inside the zoomed view at size %.3f" % size)
    for n in range(1, 14):
        (px, py, _), (ox, oy, _) = table["frontpart%d" % n]["position"], table["frontpart%da" % n]["position"]
        expect(abs(px - ox) >= 0.5 or abs(py - oy) >= 0.5, "frontpart%d waits outside its placing square" % n)
    first_view_right = cam_x + view_half_w
    body = table["frontBody"]
    expect(body["position"][0] - body["size"][0] / 2 >= first_view_right,
           "the front body is out of the first view")
    return len(fails)


def main():
    os.makedirs(OUT, exist_ok=True)
    table, order = ac.load("truckside_layout.json")
    if check(table, order):
        print("some layout checks failed")
    exe = ac.renderer(OUT)
    for file, st, (cx, cy, size) in scenes(table, order):
        render(st, exe, file, cx, cy, size)
    render(debug_side(table, order), exe, "20_debug_side.png", 0, 0, 5)
    render(debug_front(table, order), exe, "21_debug_front.png", 9.6, 0, 3.2)
    ac.sheet("TruckSide", OUT, "22_sheet.png")


if __name__ == "__main__":
    main()
