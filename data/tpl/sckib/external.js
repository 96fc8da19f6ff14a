/* The external activity: another web page framed inside the book. */
(function (K) {
    "use strict";
    var ui = K.ui;

    K.register("externa", {
        types: [16],
        activity: function (p) { return !!p.estado; },
        render: function (box, p) {
            var code = K.decode(p.externa || "").trim();
            if (!code) return;
            var frame;
            if (code.charAt(0) === "<") {
                frame = ui.el("div", "kib-external");
                var t = document.createElement("template");
                t.innerHTML = code;
                ui.clean(t.content, true);
                frame.appendChild(t.content);
            } else {
                frame = ui.el("iframe", "kib-external");
                frame.src = code;
                frame.title = K.decode(p.altimaxe || "");
                frame.setAttribute("allowfullscreen", "");
                var w = String(p.dimx || ""), h = String(p.dimy || "");
                if (w) frame.style.width = /^\d+$/.test(w) ? w + "px" : w;
                if (h) frame.style.height = /^\d+$/.test(h) ? h + "px" : h;
                var open = ui.el("a", "kib-more", K.t("open"));
                open.href = code;
                open.target = "_blank";
                open.rel = "noopener";
                box.appendChild(frame);
                box.appendChild(open);
                return;
            }
            box.appendChild(frame);
        }
    });
})(KIB);
