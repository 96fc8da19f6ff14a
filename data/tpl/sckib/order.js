/* Order pages: series, sort texts, sort pictures and sentences in order (48). */
(function (K) {
    "use strict";
    var ui = K.ui;

    K.register("serie", {
        types: [32], activity: true,
        render: function (box, p) {
            var row = ui.el("div", "kib-series");
            K.list(p.etiquetas).forEach(function (src) { row.appendChild(ui.card(ui.media(src, ""), null, "kib-thumb")); });
            row.appendChild(ui.el("div", "kib-card kib-thumb kib-next-in-series", "?"));
            box.appendChild(row);
        }
    });

    K.register("ordenar", {
        types: [34], activity: true,
        render: function (box, p, page) {
            box.appendChild(ui.note(K.t("sortWords")));
            var words = K.decode(p.texto || "").split(/\s+/).filter(Boolean);
            box.appendChild(ui.chips(K.shuffle(words, page.number), "kib-bank"));
            var line = ui.el("div", "kib-answer-row");
            line.appendChild(ui.blank(K.decode(p.texto || "").length + 2));
            box.appendChild(line);
        }
    });

    K.register("ordenarimx", {
        types: [35], activity: true,
        render: function (box, p, page) {
            box.appendChild(ui.note(p.forma === "1" ? K.t("free") : K.t("sortImages")));
            var pics = K.list(p.imaxes);
            box.appendChild(ui.cardGrid(K.shuffle(pics, page.number).map(function (src) {
                return ui.card(ui.media(src, ""), null, "kib-thumb");
            }), "kib-thumbs"));
            var slots = ui.el("ol", "kib-slots");
            pics.forEach(function () { slots.appendChild(ui.el("li", "kib-drop")); });
            box.appendChild(slots);
        }
    });

    K.register("frases", {
        types: [48], activity: true,
        render: function (box, p) {
            var visible = K.list(p.textos), sounds = K.list(p.sons), pictures = K.list(p.imaxes);
            var answers = K.list(p.respuestas);
            var list = ui.el("ol", "kib-sentences");
            answers.forEach(function (a, i) {
                var li = ui.el("li", "kib-sentence");
                var pic = ui.media(pictures[i], "");
                if (pic) li.appendChild(pic);
                var main = ui.el("div", "kib-sentence-main");
                if (visible[i]) main.appendChild(ui.el("div", "kib-sentence-text", visible[i]));
                var snd = ui.audio(sounds[i]);
                if (snd) main.appendChild(snd);
                main.appendChild(ui.blank(K.chars(a) + 4));
                li.appendChild(main);
                list.appendChild(li);
            });
            box.appendChild(list);
        }
    });
})(KIB);
