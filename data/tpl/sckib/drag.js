/* Drag and match pages: classify, identify, drag texts and pictures, relations, tags and
   moving pictures. */
(function (K) {
    "use strict";
    var ui = K.ui;

    function groups(box, names, pictures) {
        var row = ui.el("div", "kib-groups");
        names.forEach(function (name, i) {
            var g = ui.el("div", "kib-group");
            var pic = pictures && pictures[i] ? ui.media(pictures[i], name) : null;
            if (pic) g.appendChild(pic);
            g.appendChild(ui.el("div", "kib-group-name", name));
            g.appendChild(ui.el("div", "kib-drop"));
            row.appendChild(g);
        });
        box.appendChild(row);
    }

    function matchColumns(box, columns, seed) {
        box.appendChild(ui.note(K.t("match")));
        var wrap = ui.el("div", "kib-match");
        wrap.style.setProperty("--kib-cols", columns.length);
        columns.forEach(function (col, k) {
            var list = ui.el("ol", "kib-match-col");
            list.setAttribute("type", k % 2 ? "a" : "1");
            (k ? K.shuffle(col, seed + k) : col).forEach(function (t) {
                if (t) list.appendChild(ui.el("li", "kib-match-item", t));
            });
            wrap.appendChild(list);
        });
        box.appendChild(wrap);
    }

    function tagsOnPicture(box, p, page, picX, picY, info) {
        var items = K.list(p.etiquetas).map(K.fields);
        var pic = ui.media(p.imaxe, p.altim);
        var width = 0, height = 0;
        items.forEach(function (f) {
            width = Math.max(width, (parseInt(f[1], 10) || 0) + 160);
            height = Math.max(height, (parseInt(f[2], 10) || 0) + 40);
        });
        var stage = ui.stage(Math.max(width, 320), Math.max(height, 120));
        if (pic) {
            ui.place(pic, picX, picY);
            var img = pic.querySelector("img");
            img.addEventListener("load", function () {
                stage.grow((parseInt(picX, 10) || 0) + img.naturalWidth, (parseInt(picY, 10) || 0) + img.naturalHeight);
            });
            pic.classList.add("kib-stage-picture");
            stage.inner.appendChild(pic);
        }
        items.forEach(function (f, i) {
            var isMedia = /^(image|sound)$/.test(K.mediaKind(f[0]));
            var label = !info ? ui.el("span", "", String(i + 1)) : isMedia ? ui.media(f[0], "") : ui.el("span", "", f[0]);
            var tag = ui.el("div", "kib-tag" + (info ? "" : " kib-tag-number"));
            tag.appendChild(label);
            ui.place(tag, f[1], f[2]);
            stage.inner.appendChild(tag);
        });
        box.appendChild(stage);
        if (!info) box.appendChild(ui.chips(K.shuffle(items.map(function (f) { return f[0]; }), page.number), "kib-bank"));
    }

    K.register("clasificar", {
        types: [6, 47], activity: true,
        variant: function (p) { return Array.isArray(p.txcaixas) ? 6 : 47; },
        render: function (box, p, page) {
            var names = Array.isArray(p.txcaixas) ? p.txcaixas
                : K.decode(p.txcaixas || "").split(",").filter(function (s) { return s.trim(); });
            box.appendChild(ui.note(K.t("classify")));
            groups(box, names, K.list(p.imfondo));
            box.appendChild(ui.chips(K.shuffle(K.list(p.textos), page.number), "kib-bank"));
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
            var tray = ui.cardGrid(K.shuffle(K.list(p.imaxes), page.number).map(function (src) {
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
            box.appendChild(ui.cardGrid(items.map(function (f) {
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

    K.register("unir", {
        types: [13], activity: true,
        render: function (box, p, page) {
            matchColumns(box, [K.list(p.textos), K.list(p.unir)], page.number);
        }
    });

    // Items are "picture to drag||sound||target picture||text".
    K.register("unirimx", {
        types: [14], activity: true,
        render: function (box, p, page) {
            var items = K.list(p.etiquetas).map(K.fields);
            var frame = K.colour(p.cfondo);
            box.appendChild(ui.note(K.t("match")));
            box.appendChild(ui.cardGrid(items.map(function (f) {
                var card = ui.card(ui.media(f[2], f[3]), f[3], "kib-target");
                if (frame) card.style.borderColor = frame;
                var snd = ui.audio(f[1]);
                if (snd) card.appendChild(snd);
                card.appendChild(ui.el("div", "kib-drop"));
                return card;
            })));
            box.appendChild(ui.cardGrid(K.shuffle(items.map(function (f) {
                return ui.card(ui.media(f[0], ""), null, "kib-thumb");
            }), page.number), "kib-thumbs"));
        }
    });

    K.register("relacionar", {
        types: [46], activity: true,
        render: function (box, p, page) {
            var items = K.list(p.palabras).map(K.fields);
            var cols = [items.map(function (f) { return f[0]; }), K.list(p.etiquetas)];
            if (items.some(function (f) { return f[1]; })) cols.push(items.map(function (f) { return f[1]; }));
            matchColumns(box, cols, page.number);
        }
    });

    K.register("etiquetas", {
        types: [20], ownsImage: true,
        activity: function (p) { return p.modo && p.modo !== "1"; },
        render: function (box, p, page) {
            // mode "1" shows the tags; the others ask for them. Mode "7" tags are pictures.
            tagsOnPicture(box, p, page, 0, 0, !p.modo || p.modo === "1");
        }
    });

    K.register("etiquetastxt", {
        types: [30], ownsImage: true,
        activity: function (p) { return p.modo && p.modo !== "0"; },
        render: function (box, p, page) {
            tagsOnPicture(box, p, page, p.posx, p.posy, !p.modo || p.modo === "0");
            var size = parseInt(p.tam, 10);
            if (size > 6) box.style.setProperty("--kib-tag-size", size + "px");
        }
    });

    // Items are "picture||x||y": where each picture belongs on the background (not shown).
    K.register("moverimx", {
        types: [23], activity: true, ownsImage: true,
        render: function (box, p, page) {
            var bg = ui.media(p.imaxe, p.altim, "kib-scene");
            if (bg) box.appendChild(bg);
            var items = K.list(p.etiquetas).map(K.fields);
            box.appendChild(ui.cardGrid(K.shuffle(items.map(function (f) {
                return ui.card(ui.media(f[0], ""), null, "kib-thumb");
            }), page.number), "kib-thumbs"));
        }
    });
})(KIB);
