/* Drag and match pages: classify, identify, drag texts and pictures, relations, tags and
   moving pictures. The right places live only in these closures. */
(function (K) {
    "use strict";
    var ui = K.ui;

    function nth(key, i) { return K.t(key).replace("{0}", i + 1); }

    function play(src, label) {
        var a = ui.el("audio");
        a.preload = "none";
        a.src = src;
        var b = ui.button("▶", function (e) {
            e.stopPropagation();
            a.currentTime = 0;
            var r = a.play();
            if (r && r.catch) r.catch(function () {});
        }, "kib-play");
        b.setAttribute("aria-label", K.t("play") + " " + label);
        b.appendChild(a);
        return b;
    }

    function picture(src) { return ui.image(src, ""); }

    // Pattern D. o.items [{label | name, node, extra, home, row}] in data order: home is the
    // right place, row groups items scored together (default: each item alone); an unlabelled
    // item is named by its shown place ("Picture 3"), never by its answer. o.places [{label,
    // node}], o.many, o.lay(d) puts the places into the page.
    function match(act, box, o, seed) {
        var order = K.shuffle(o.items.map(function (x, j) { return j; }), seed);
        var src = order.map(function (j) { return o.items[j]; });
        var d = ui.dnd({
            activity: act, many: o.many, places: o.places,
            items: src.map(function (it, n) { return { label: it.label || nth(it.name || "picture", n), node: it.node }; })
        });
        src.forEach(function (it, n) { if (it.extra) d.items[n].li.appendChild(it.extra(d.items[n].label)); });
        box.appendChild(d.bank);
        o.lay(d);
        function ok(n) {
            var w = d.where(n), it = src[n];
            return w >= 0 && (w === it.home || !o.many && !!it.label && o.items.some(function (x) {
                return x.home === w && K.same(it.label, x.label);
            }));
        }
        function check() {
            var response = d.response(true), units = {}, right = 0, of = 0;
            d.items.forEach(function (item, n) {
                var good = ok(n), u = src[n].row == null ? "i" + n : src[n].row;
                units[u] = units[u] !== false && good;
                if (good) { if (!item.locked) d.lock(n); } else if (item.place >= 0) d.reject(n);
            });
            for (var u in units) { of++; if (units[u]) right++; }
            if (right === of) act.right(response);
            else act.wrong([right, of], response);
        }
        if (act.state === "solved") src.forEach(function (it, n) { d.put(n, it.home); d.lock(n); });
        ui.check(act, box, {
            check: check,
            answered: function () { return d.items.some(function (it) { return it.place >= 0 && !it.locked; }); }
        });
        return d;
    }

    function lay(cls) {
        return function (d) {
            var row = ui.el("div", cls);
            d.places.forEach(function (pl) { row.appendChild(pl.el); });
            d.bank.parentNode.appendChild(row);
        };
    }

    // Pattern W for pages whose places are shown elsewhere: fields[i] expects expected[i].
    function write(act, box, fields, expected) {
        if (act.state === "solved") fields.forEach(function (f, i) {
            f.value = K.plain(String(expected[i]).split("|")[0]);
            ui.mark(f, true);
        });
        ui.check(act, box, { fields: fields, expected: expected });
    }

    /* ---------- classify: 6, 7, 47 ---------- */

    function sorting(p) {
        var six = Array.isArray(p.txcaixas), pics = !!p.imaxes;
        var names = (six ? p.txcaixas : K.plain(p.txcaixas || "").split(",")).map(function (s) { return K.plain(s).trim(); });
        if (!six) names = names.filter(Boolean).slice(0, 4);
        var groups = K.list(p.caixas), items = [];
        K.list(pics ? p.imaxes : p.textos).forEach(function (t, i) {
            var home = -1;
            if (six || pics) home = parseInt(groups[i], 10) - 1;
            else names.forEach(function (n, b) { if (home < 0 && K.same(groups[i], n)) home = b; });
            if (t && home >= 0 && home < names.length) items.push({ value: t, home: home });
        });
        return { names: names, items: items, pics: pics };
    }

    var classify = {
        types: [6, 47], interaction: "matching",
        variant: function (p) { return Array.isArray(p.txcaixas) ? 6 : 47; },
        activity: function (p) { return sorting(p).items.length > 0; },
        render: function (box, p, page) {
            var s = sorting(p), bg = K.list(p.imfondo), see = K.list(p.trnsimf), colour = K.colour(p.cfondo);
            box.appendChild(ui.note(K.t("classify")));
            match(this, box, {
                many: true, lay: lay("kib-groups"),
                items: s.items.map(function (it) {
                    return s.pics ? { node: picture(it.value), home: it.home } : { label: it.value, home: it.home };
                }),
                places: s.names.map(function (n, i) {
                    var g = ui.el("div", "kib-group kib-box");
                    var pic = K.mediaKind(bg[i]) === "image" && ui.image(bg[i], "", "kib-box-picture");
                    if (pic) {
                        pic.setAttribute("aria-hidden", "true");
                        pic.style.opacity = Math.min(100, parseInt(see[i], 10) || 100) / 100;
                        g.appendChild(pic);
                    }
                    if (colour) g.style.backgroundColor = colour;
                    if (p.imaxes && p.cadro !== "1") g.classList.add("kib-borderless");
                    return { label: n || K.t("group") + " " + (i + 1), node: g };
                })
            }, page.number);
        }
    };
    K.register("clasificar", classify);
    K.register("clasificarimx", { types: [7], interaction: "matching", activity: classify.activity, render: classify.render });

    /* ---------- identify: 11, 22, 44 ---------- */

    // "picture||name" (11) or "picture||sound||name" (22, 44).
    function cardsOf(p) {
        return K.list(p.etiquetas).map(function (e) {
            var f = K.fields(e);
            return f.length < 3 ? { pic: f[0], name: f[1] || "" } : { pic: f[0], snd: f[1], name: f[2] || "" };
        }).filter(function (c) { return c.pic || c.snd; });
    }

    K.register("identificarimx", {
        types: [11, 22, 44],
        variant: function (p) {
            var first = K.fields(K.list(p.etiquetas)[0]);
            if (first.length < 3) return 11;
            return p.modo === "2" && K.list(p.etiquetas).length <= 3 ? 44 : 22;
        },
        interaction: function (p) { return p.modo === "2" || p.modo === "3" ? "matching" : "fill-in"; },
        activity: function (p) { return cardsOf(p).some(function (c) { return p.modo === "3" ? c.snd && c.pic : c.name; }); },
        render: function (box, p, page) {
            var act = this, cards = cardsOf(p), mode = p.modo;
            var sounds = mode === "3" && cards.every(function (c) { return c.snd; });
            var els = cards.map(function (c, i) {
                var card = ui.card(ui.image(c.pic, nth("picture", i)), null, "kib-identify");
                if (c.snd && !sounds) ui.add(card, ui.audio(c.snd));
                return card;
            });
            if (mode !== "2" && mode !== "3") {
                var fields = [], expected = [];
                cards.forEach(function (c, i) {
                    if (!c.name) return;
                    fields.push(els[i].appendChild(ui.field(nth("answerN", i))));
                    expected.push(c.name);
                });
                box.appendChild(ui.cardGrid(els));
                return write(act, box, fields, expected);
            }
            box.appendChild(ui.note(K.t("match")));
            var items = [];
            cards.forEach(function (c, i) {
                if (sounds) items.push({ name: "soundN", home: i, extra: function (label) { return play(c.snd, label); } });
                else if (c.name) items.push({ label: c.name, home: i });
            });
            match(act, box, {
                items: items, lay: lay("kib-cards"),
                places: els.map(function (el, i) { return { label: nth("picture", i), node: el }; })
            }, page.number);
        }
    });

    /* ---------- drag texts and pictures: 13, 14 ---------- */

    K.register("unir", {
        types: [13], interaction: "matching",
        activity: function (p) { return K.list(p.unir).some(function (u, i) { return u && K.list(p.textos)[i]; }); },
        render: function (box, p, page) {
            var fixed = K.list(p.textos), items = [];
            K.list(p.unir).forEach(function (u, i) { if (u && fixed[i]) items.push({ label: u, home: i }); });
            box.appendChild(ui.note(K.t("match")));
            match(this, box, {
                items: items, lay: lay("kib-pairs-list"),
                places: fixed.map(function (t) { return { label: t, node: ui.el("div", "kib-pair") }; })
            }, page.number);
        }
    });

    // "picture that moves||sound||target picture||text".
    K.register("unirimx", {
        types: [14], interaction: "matching",
        activity: function (p) { return K.list(p.etiquetas).some(function (e) { var f = K.fields(e); return f[0] && (f[2] || f[3]); }); },
        render: function (box, p, page) {
            var frame = K.colour(p.cfondo), items = [], places = [];
            K.list(p.etiquetas).map(K.fields).forEach(function (f) {
                if (!(f[0] && (f[2] || f[3]))) return;
                var card = ui.card(f[2] ? picture(f[2]) : null, null, "kib-target-card");
                if (frame) card.style.borderColor = frame;
                if (f[1]) card.appendChild(play(f[1], f[3] || String(places.length + 1)));
                items.push({ node: picture(f[0]), home: places.length });
                places.push({ label: f[3] || String(places.length + 1), node: card });
            });
            box.appendChild(ui.note(K.t("match")));
            match(this, box, { items: items, places: places, lay: lay("kib-cards") }, page.number);
        }
    });

    /* ---------- relations: 46 ---------- */

    K.register("relacionar", {
        types: [46], interaction: "matching",
        activity: function (p) { return K.list(p.etiquetas).some(Boolean); },
        render: function (box, p, page) {
            var rows = K.list(p.palabras).map(K.fields), second = K.list(p.etiquetas), items = [], places = [];
            var three = rows.some(function (f) { return f[1]; }), list = ui.el("div", "kib-relations");
            rows.forEach(function (f, r) {
                var first = f[0] === "-" ? "" : K.plain(f[0]), name = first || nth("row", r);
                var row = list.appendChild(ui.el("div", "kib-relation"));
                [second[r], three && (f[1] || "")].forEach(function (t, c) {
                    if (t === false) return;
                    if (t) items.push({ label: t, home: places.length, row: r });
                    places.push({ label: c ? name + " ›" : name, node: row.appendChild(ui.el("div")) });
                });
            });
            box.appendChild(ui.note(K.t("match")));
            match(this, box, {
                items: items, places: places,
                lay: function () { box.appendChild(list); }
            }, page.number);
        }
    });

    /* ---------- tags on a picture: 20, 30 ---------- */

    // A stage in editor pixels with the page picture at (x, y) and a marker per tag.
    function stage(p, x, y, spots) {
        var w = 320, h = 120;
        spots.forEach(function (s) { w = Math.max(w, s.x + 160); h = Math.max(h, s.y + 40); });
        var st = ui.stage(w, h), pic = ui.media(p.imaxe, p.altim);
        x = parseInt(x, 10) || 0;
        y = parseInt(y, 10) || 0;
        if (pic) {
            ui.place(pic, x, y);
            var img = pic.querySelector("img");
            if (img) img.addEventListener("load", function () { st.grow(x + img.naturalWidth, y + img.naturalHeight); });
            pic.classList.add("kib-stage-picture");
            st.inner.appendChild(pic);
        }
        return st;
    }

    function spotsOf(p) {
        return K.list(p.etiquetas).map(K.fields).filter(function (f) { return f[0]; }).map(function (f) {
            return { tag: f[0], x: parseInt(f[1], 10) || 0, y: parseInt(f[2], 10) || 0 };
        });
    }

    // how: "show" tags in place, "toggle" markers that reveal or play their tag, "write" a
    // field per marker, "drag" tags onto markers.
    function tags(act, box, p, page, how, x, y) {
        var spots = spotsOf(p), st = stage(p, x, y, spots), marks = [];
        spots.forEach(function (s, i) {
            var media = /^(image|sound)$/.test(K.mediaKind(s.tag));
            var tag = how === "show" ? (media ? ui.media(s.tag, "") : ui.el("span", "", s.tag)) : null;
            var node = ui.el(how === "toggle" ? "button" : "div", "kib-tag" + (tag ? "" : " kib-tag-number"), tag ? "" : String(i + 1));
            if (tag) node.appendChild(tag);
            ui.place(node, s.x, s.y);
            st.inner.appendChild(node);
            marks.push(node);
            if (how === "toggle") {
                node.type = "button";
                node.setAttribute("aria-expanded", "false");
                var shown = null;
                node.addEventListener("click", function () {
                    if (K.mediaKind(s.tag) === "sound") return play(s.tag, "").click();
                    if (!shown) {
                        shown = ui.place(K.mediaKind(s.tag) === "image" ? ui.media(s.tag, nth("picture", i)) : ui.el("span", "", s.tag), s.x + 40, s.y);
                        shown.classList.add("kib-tag");
                        st.inner.appendChild(shown);
                    } else shown.hidden = !shown.hidden;
                    node.setAttribute("aria-expanded", String(!shown.hidden));
                });
            } else if (how !== "show") node.setAttribute("aria-hidden", "true");
        });
        box.appendChild(st);
        if (how === "write") {
            var list = box.appendChild(ui.el("ol", "kib-tag-answers"));
            var fields = spots.map(function (s, i) {
                var li = list.appendChild(ui.el("li"));
                return li.appendChild(ui.field(nth("answerN", i)));
            });
            write(act, box, fields, spots.map(function (s) { return s.tag; }));
        } else if (how === "drag") {
            var d = match(act, box, {
                lay: lay("kib-tag-places"),
                items: spots.map(function (s, i) {
                    return K.mediaKind(s.tag) === "image" ? { node: picture(s.tag), home: i } : { label: s.tag, home: i };
                }),
                places: spots.map(function (s, i) { return { label: String(i + 1), node: ui.el("div") }; })
            }, page.number);
            marks.forEach(function (m, i) { m.addEventListener("click", function () { d.places[i].el.click(); }); });
        }
    }

    // 20: "2" write, "3", "7" (picture tags) and "9" drag; "4", "5", "8" reveal; others show.
    K.register("etiquetas", {
        types: [20], ownsImage: true,
        interaction: function (p) { return p.modo === "2" ? "fill-in" : "matching"; },
        activity: function (p) { return /^[2379]$/.test(p.modo) && spotsOf(p).length > 0; },
        render: function (box, p, page) {
            var m = p.modo;
            tags(this, box, p, page, m === "2" ? "write" : /^[379]$/.test(m) ? "drag" : /^[458]$/.test(m) ? "toggle" : "show", 0, 0);
        }
    });

    K.register("etiquetastxt", {
        types: [30], ownsImage: true,
        interaction: function (p) { return p.modo === "1" ? "fill-in" : "matching"; },
        activity: function (p) { return /^[12]$/.test(p.modo) && spotsOf(p).length > 0; },
        render: function (box, p, page) {
            var size = parseInt(p.tam, 10);
            if (size > 6) box.style.setProperty("--kib-tag-size", size + "px");
            tags(this, box, p, page, p.modo === "1" ? "write" : p.modo === "2" ? "drag" : "show", p.posx, p.posy);
        }
    });

    /* ---------- moving pictures: 23 ---------- */

    var NEAR = 24;

    K.register("moverimx", {
        types: [23], ownsImage: true, interaction: "performance",
        activity: function (p) { return p.modo !== "3" && spotsOf(p).length > 0; },
        render: function (box, p, page) {
            var act = this, mode = p.modo || "0", spots = spotsOf(p), st = stage(p, 0, 0, spots);
            var picked = null, was = null, tray = ui.el("div", "kib-bank kib-tray");
            tray.setAttribute("role", "group");
            tray.setAttribute("aria-label", K.t("bank"));
            box.appendChild(st);
            if (mode === "3") {
                spots.forEach(function (s) { st.inner.appendChild(ui.place(picture(s.tag), s.x, s.y)); });
                return;
            }
            if (mode !== "0") spots.forEach(function (s) {
                var dot = st.inner.appendChild(ui.place(ui.el("span", "kib-spot"), s.x, s.y));
                dot.setAttribute("aria-hidden", "true");
            });
            box.appendChild(tray);
            function scale() { return st.inner.getBoundingClientRect().width / st.inner.offsetWidth || 1; }
            function put(pc, at) {
                pc.at = at;
                if (!at) tray.appendChild(pc.el);
                else {
                    st.inner.appendChild(pc.el);
                    ui.place(pc.el, at.x, at.y);
                }
                if (!at) pc.el.removeAttribute("style");
                pc.button.focus({ preventScroll: true });
            }
            function unpick(back) {
                if (!picked) return;
                var pc = picked;
                picked = null;
                pc.button.setAttribute("aria-pressed", "false");
                if (back) put(pc, was);
            }
            var pieces = K.shuffle(spots.map(function (s, i) { return i; }), page.number).map(function (i, n) {
                var pc = { home: spots[i], at: null, el: ui.el("div", "kib-piece") };
                pc.button = pc.el.appendChild(ui.el("button", "kib-item"));
                pc.button.type = "button";
                pc.button.appendChild(picture(spots[i].tag));
                pc.button.setAttribute("aria-label", nth("picture", n));
                pc.button.setAttribute("aria-pressed", "false");
                tray.appendChild(pc.el);
                wire(pc);
                return pc;
            });
            function near(a, b) { return a && Math.abs(a.x - b.x) <= NEAR && Math.abs(a.y - b.y) <= NEAR; }
            function step(pc, dir) {
                var i = spots.indexOf(spots.filter(function (s) { return near(pc.at, s) && pc.at.x === s.x && pc.at.y === s.y; })[0]);
                var s = spots[((i < 0 ? (dir > 0 ? -1 : 0) : i) + dir + spots.length) % spots.length];
                put(pc, { x: s.x, y: s.y });
            }
            function wire(pc) {
                var b = pc.button, start = null, moved = false;
                b.addEventListener("pointerdown", function (e) {
                    if (pc.locked || e.button > 0) return;
                    start = { x: e.clientX, y: e.clientY, id: e.pointerId };
                    moved = false;
                    b.setPointerCapture(e.pointerId);
                });
                b.addEventListener("pointermove", function (e) {
                    if (!start || e.pointerId !== start.id) return;
                    var dx = e.clientX - start.x, dy = e.clientY - start.y;
                    if (!moved && Math.abs(dx) + Math.abs(dy) < 6) return;
                    moved = true;
                    pc.el.classList.add("kib-dragging");
                    pc.el.style.transform = "translate(" + dx + "px," + dy + "px)";
                });
                function end(e, cancel) {
                    if (!start) return;
                    start = null;
                    if (!moved) return;
                    var r = b.getBoundingClientRect(), inner = st.inner.getBoundingClientRect(), k = scale();
                    pc.el.style.transform = "";
                    pc.el.classList.remove("kib-dragging");
                    var cx = r.left + r.width / 2, cy = r.top + r.height / 2;
                    var inside = cx >= inner.left && cx <= inner.right && cy >= inner.top && cy <= inner.bottom;
                    unpick();
                    if (!cancel) {
                        put(pc, inside ? { x: Math.round((r.left - inner.left) / k), y: Math.round((r.top - inner.top) / k) } : null);
                        changed(pc);
                    }
                }
                b.addEventListener("pointerup", function (e) { end(e, false); });
                b.addEventListener("pointercancel", function (e) { end(e, true); });
                b.addEventListener("click", function (e) {
                    e.stopPropagation();
                    if (moved) { moved = false; return; }
                    if (pc.locked) return;
                    if (picked === pc) { unpick(); changed(pc); return; }
                    unpick(true);
                    picked = pc;
                    was = pc.at;
                    b.setAttribute("aria-pressed", "true");
                    act.say(K.t(mode === "0" ? "pickedMove" : "picked").replace("{0}", b.getAttribute("aria-label")));
                });
                b.addEventListener("keydown", function (e) {
                    if (picked !== pc) return;
                    var k = e.key, far = e.shiftKey ? 50 : 10, at = pc.at || { x: 0, y: 0 };
                    var dx = k === "ArrowRight" ? far : k === "ArrowLeft" ? -far : 0, dy = k === "ArrowDown" ? far : k === "ArrowUp" ? -far : 0;
                    if (k === "Escape") unpick(true);
                    else if (mode !== "0" && (k === "Tab" || dx || dy)) step(pc, dx + dy > 0 || (k === "Tab" && !e.shiftKey) ? 1 : -1);
                    else if (dx || dy) put(pc, { x: at.x + dx, y: at.y + dy });
                    else return;
                    e.preventDefault();
                    e.stopPropagation();
                });
            }
            function changed(pc) {
                if (pc.button.kibMark) ui.unmark(pc.button);
                act.touch();
            }
            st.addEventListener("click", function (e) {
                if (!picked) return;
                var inner = st.inner.getBoundingClientRect(), k = scale(), r = picked.button.getBoundingClientRect();
                var pc = picked;
                unpick();
                put(pc, { x: Math.round((e.clientX - inner.left - r.width / 2) / k), y: Math.round((e.clientY - inner.top - r.height / 2) / k) });
                changed(pc);
            });
            tray.addEventListener("click", function () {
                if (!picked) return;
                var pc = picked;
                unpick();
                put(pc, null);
                changed(pc);
            });
            function lock(pc) {
                pc.locked = true;
                pc.button.setAttribute("aria-disabled", "true");
                pc.button.classList.add("kib-right");
            }
            if (act.state === "solved") pieces.forEach(function (pc) { put(pc, { x: pc.home.x, y: pc.home.y }); lock(pc); });
            ui.check(act, box, {
                answered: function () { return pieces.some(function (pc) { return pc.at && !pc.locked; }); },
                check: function () {
                    var free = spots.slice(), right = 0;
                    unpick();
                    pieces.forEach(function (pc) {
                        var ok = mode === "2" ? free.filter(function (s) { return near(pc.at, s); })[0] : near(pc.at, pc.home) && pc.home;
                        if (ok) {
                            free.splice(free.indexOf(ok), 1);
                            right++;
                            lock(pc);
                        } else if (pc.at) {
                            put(pc, null);
                            ui.mark(pc.button, false);
                        }
                    });
                    var response = "placed:" + right + "/" + pieces.length;
                    if (right === pieces.length) act.right(response);
                    else act.wrong([right, pieces.length], response);
                }
            });
        }
    });
})(KIB);
