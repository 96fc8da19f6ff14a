/* Picture pages: puzzle, X rays, classify images, identify images and sounds, galleries, drag
   and move images, pairs, panel, sort images, series and memory. */
(function (K) {
    "use strict";
    var ui = K.ui;

    function cards(items, cls) {
        var grid = ui.grid(cls || "kib-cards");
        items.forEach(function (c) { if (c) grid.appendChild(c); });
        return grid;
    }

    // A picture that opens large when clicked or activated with the keyboard.
    function zoomable(thumb, big, caption) {
        var fig = ui.media(thumb, caption);
        if (!fig || K.mediaKind(thumb) !== "image") return fig;
        var b = ui.el("button", "kib-zoom");
        b.type = "button";
        b.setAttribute("aria-label", K.t("enlarge") + (caption ? ": " + K.decode(caption) : ""));
        b.appendChild(fig);
        b.addEventListener("click", function () { K.view.lightbox(big || thumb, K.decode(caption || "")); });
        return b;
    }

    K.register("puzzle", {
        types: [3], activity: true, ownsImage: true,
        render: function (box, p) {
            var rows = Math.max(1, parseInt(p.filas, 10) || 1), cols = Math.max(1, parseInt(p.columnas, 10) || 1);
            var wrap = ui.el("div", "kib-puzzle");
            if (p.imfondo) {
                wrap.style.backgroundImage = "url(\"" + p.imfondo + "\")";
                wrap.classList.add("kib-with-background");
            }
            var pic = ui.media(p.imaxe, "");
            if (pic) wrap.appendChild(pic);
            var lines = ui.el("div", "kib-puzzle-grid");
            lines.style.setProperty("--kib-rows", rows);
            lines.style.setProperty("--kib-cols", cols);
            for (var i = 0; i < rows * cols; i++) lines.appendChild(ui.el("span"));
            wrap.appendChild(lines);
            box.appendChild(wrap);
            box.appendChild(ui.note(rows + " × " + cols));
        }
    });

    K.register("raiosx", {
        types: [5], ownsImage: true,
        activity: function (p) { return !!p.resp; },
        render: function (box, p) {
            if (p.texto) box.appendChild(ui.rich(p.texto, "kib-question"));
            var scene = ui.el("div", "kib-xray");
            var bg = ui.media(p.imfondo, "");
            if (bg) scene.appendChild(bg);
            // The hidden picture shows through a round lens of the page's size and colour.
            if (p.imaxe) {
                var size = Math.max(20, parseInt(p.rdim, 10) || 50) * 2;
                var lens = ui.el("div", "kib-lens");
                lens.style.width = lens.style.height = size + "px";
                lens.style.backgroundImage = "url(\"" + p.imaxe + "\")";
                var ring = K.colour(p.ctapa);
                if (ring) lens.style.borderColor = ring;
                scene.appendChild(lens);
            }
            box.appendChild(scene);
            if (p.resp) {
                var row = ui.el("div", "kib-answer-row");
                row.appendChild(ui.blank(K.decode(p.resp).length + 4));
                box.appendChild(row);
            }
        }
    });

    K.register("clasificarimx", {
        types: [7], activity: true,
        render: function (box, p, page) {
            box.appendChild(ui.note(K.t("classify")));
            var names = K.list(p.txcaixas), pics = K.list(p.imfondo);
            var row = ui.el("div", "kib-groups");
            names.forEach(function (n, i) {
                var g = ui.el("div", "kib-group");
                var pic = ui.media(pics[i], n);
                if (pic) g.appendChild(pic);
                g.appendChild(ui.el("div", "kib-group-name", n));
                g.appendChild(ui.el("div", "kib-drop"));
                row.appendChild(g);
            });
            box.appendChild(row);
            var frame = K.colour(p.cfondo);
            var tray = cards(K.shuffle(K.list(p.imaxes), page.number).map(function (src) {
                var c = ui.card(ui.media(src, ""), null, "kib-thumb");
                if (frame) c.style.backgroundColor = frame;
                return c;
            }), "kib-thumbs");
            box.appendChild(tray);
        }
    });

    // Items are "picture||name" (11) or "picture||sound||name" (22, 44); the name is the answer.
    K.register("identificarimx", {
        types: [11, 22, 44], activity: true,
        variant: function (p) {
            var first = K.fields(K.list(p.etiquetas)[0]);
            if (first.length < 3) return 11;
            return p.modo === "2" && K.list(p.etiquetas).length <= 3 ? 44 : 22;
        },
        render: function (box, p, page) {
            var items = K.list(p.etiquetas).map(K.fields);
            var names = [];
            box.appendChild(cards(items.map(function (f) {
                var name = f.length < 3 ? f[1] : f[2];
                names.push(name);
                var card = ui.card(ui.media(f[0], ""), null, "kib-identify");
                if (f.length >= 3) {
                    var snd = ui.audio(f[1]);
                    if (snd) card.appendChild(snd);
                }
                card.appendChild(ui.blank(K.decode(name).length + 2));
                return card;
            })));
            // Drag modes offer the names to pick from.
            if (p.modo === "2" || p.modo === "3") box.appendChild(ui.chips(K.shuffle(names, page.number), "kib-bank"));
        }
    });

    // Items are "thumbnail||big picture||sound||caption".
    K.register("galeriaimx", {
        types: [12], activity: false,
        render: function (box, p) {
            var plain = p.ctapa === "0";
            box.appendChild(cards(K.list(p.etiquetas).map(function (item) {
                var f = K.fields(item);
                var card = ui.card(zoomable(f[0], f[1], f[3]), f[3], "kib-gallery" + (plain ? " kib-plain" : ""));
                var snd = ui.audio(f[2]);
                if (snd) card.appendChild(snd);
                return card;
            }), "kib-cards kib-gallery-grid"));
        }
    });

    // Items are "sound||picture||caption".
    K.register("galeriasons", {
        types: [21], activity: false,
        render: function (box, p) {
            box.appendChild(cards(K.list(p.etiquetas).map(function (item) {
                var f = K.fields(item);
                var card = ui.card(ui.media(f[1], f[2]), f[2], "kib-gallery");
                var snd = ui.audio(f[0]);
                if (snd) card.appendChild(snd);
                return card;
            }), "kib-cards kib-gallery-grid"));
        }
    });

    // Items are "picture to drag||sound||target picture||text".
    K.register("unirimx", {
        types: [14], activity: true,
        render: function (box, p, page) {
            var items = K.list(p.etiquetas).map(K.fields);
            var frame = K.colour(p.cfondo);
            box.appendChild(ui.note(K.t("match")));
            box.appendChild(cards(items.map(function (f) {
                var card = ui.card(ui.media(f[2], f[3]), f[3], "kib-target");
                if (frame) card.style.borderColor = frame;
                var snd = ui.audio(f[1]);
                if (snd) card.appendChild(snd);
                card.appendChild(ui.el("div", "kib-drop"));
                return card;
            })));
            box.appendChild(cards(K.shuffle(items.map(function (f) {
                return ui.card(ui.media(f[0], ""), null, "kib-thumb");
            }), page.number), "kib-thumbs"));
        }
    });

    // Pairs (17) hold pictures; pairs-2 (39) pictures, picture and text pairs or sounds.
    K.register("parellas", {
        types: [17, 39], activity: true,
        variant: function (p) { return p.modo === "0" ? 17 : 39; },
        render: function (box, p, page) {
            var faces = [];
            K.list(p.imaxes).forEach(function (it) { faces.push({ media: K.fields(it)[0] }); });
            K.list(p.etiquetas).forEach(function (it) {
                var f = K.fields(it);
                faces.push({ media: f[0], text: f[1] });
            });
            K.list(p.sons).forEach(function (src) { faces.push({ sound: src }); });
            var back = K.colour(p.ctapa), bg = K.colour(p.cfondo);
            var grid = cards(K.shuffle(faces, page.number).map(function (face) {
                var card = ui.card(face.media ? ui.media(face.media, face.text) : null, face.text, "kib-pair");
                if (face.sound) card.appendChild(ui.audio(face.sound));
                if (back) card.style.borderColor = back;
                return card;
            }), "kib-cards kib-pairs");
            if (bg) grid.style.backgroundColor = bg;
            box.appendChild(grid);
            var seconds = parseInt(p.tempo, 10);
            if (seconds > 0) box.appendChild(ui.note(K.t("time") + ": " + seconds + " " + K.t("seconds")));
        }
    });

    // Items are "picture||x||y": where each picture belongs on the background (not shown).
    K.register("moverimx", {
        types: [23], activity: true, ownsImage: true,
        render: function (box, p, page) {
            var bg = ui.media(p.imaxe, p.altim, "kib-scene");
            if (bg) box.appendChild(bg);
            var items = K.list(p.etiquetas).map(K.fields);
            box.appendChild(cards(K.shuffle(items.map(function (f) {
                return ui.card(ui.media(f[0], ""), null, "kib-thumb");
            }), page.number), "kib-thumbs"));
        }
    });

    K.register("paneldeb", {
        types: [27], activity: false,
        render: function (box, p) {
            box.appendChild(cards(K.list(p.etiquetas).map(function (src) {
                return ui.card(zoomable(src, src, ""), null, "kib-panel-cell");
            }), "kib-cards kib-panel"));
        }
    });

    K.register("ordenarimx", {
        types: [35], activity: true,
        render: function (box, p, page) {
            box.appendChild(ui.note(p.forma === "1" ? K.t("free") : K.t("sortImages")));
            var pics = K.list(p.imaxes);
            box.appendChild(cards(K.shuffle(pics, page.number).map(function (src) {
                return ui.card(ui.media(src, ""), null, "kib-thumb");
            }), "kib-thumbs"));
            var slots = ui.el("ol", "kib-slots");
            pics.forEach(function () { slots.appendChild(ui.el("li", "kib-drop")); });
            box.appendChild(slots);
        }
    });

    K.register("serie", {
        types: [32], activity: true,
        render: function (box, p) {
            var row = ui.el("div", "kib-series");
            K.list(p.etiquetas).forEach(function (src) { row.appendChild(ui.card(ui.media(src, ""), null, "kib-thumb")); });
            row.appendChild(ui.el("div", "kib-card kib-thumb kib-next-in-series", "?"));
            box.appendChild(row);
        }
    });

    K.register("memoria", {
        types: [51], activity: true,
        render: function (box, p) {
            var pics = K.list(p.imaxes);
            var count = Math.max(2, Math.min(36, parseInt(p.numero, 10) || 6));
            var grid = ui.el("div", "kib-memory");
            for (var i = 0; i < count; i++) {
                var cell = ui.el("div", "kib-memory-cell");
                if (p.forma === "1") cell.textContent = String(i + 1);
                grid.appendChild(cell);
            }
            var pair = ui.el("div", "kib-memory-pictures");
            pics.forEach(function (src) { pair.appendChild(ui.card(ui.media(src, ""), null, "kib-thumb")); });
            box.appendChild(pair);
            box.appendChild(grid);
            box.appendChild(ui.note(count + " " + K.t("cells")));
        }
    });
})(KIB);
