/* Pages that mainly show text: image and text, menu, text, template, scheme, links and the
   external activity. */
(function (K) {
    "use strict";
    var ui = K.ui;

    // Takes the page's HTML fragment (written by the publisher) into the renderer's box.
    function takeFragment(page, box, keepEmbeds) {
        var f = page.fragment;
        if (!f) return null;
        ui.clean(f, keepEmbeds);
        box.appendChild(f);
        return f;
    }

    // Absolutely placed children (editor pixels) do not give their container any height.
    function fitHeight(container) {
        function fit() {
            var bottom = 0;
            for (var i = 0; i < container.children.length; i++) {
                var c = container.children[i];
                if (getComputedStyle(c).position !== "absolute") continue;
                bottom = Math.max(bottom, c.offsetTop + c.offsetHeight);
            }
            container.style.minHeight = bottom ? (bottom + 16) + "px" : "";
        }
        var imgs = container.querySelectorAll("img");
        for (var i = 0; i < imgs.length; i++) imgs[i].addEventListener("load", fit);
        if (window.ResizeObserver) new ResizeObserver(fit).observe(container);
        requestAnimationFrame(fit);
    }

    function colours(node, props) {
        var bg = K.colour(props.cfondo), fg = K.colour(props.ctexto);
        if (bg) node.style.backgroundColor = bg;
        if (fg) node.style.color = fg;
        if (bg) node.classList.add("kib-coloured");
    }

    K.register("imaxetexto", {
        types: [2], activity: false, ownsImage: true,
        render: function (box, p, page) {
            var f = takeFragment(page, box);
            var stage = f && f.querySelector(".cltexto-b");
            var im = f && f.querySelector("img");
            if (im && !im.hasAttribute("alt")) im.alt = K.decode(p.altim || "");
            if (stage) fitHeight(stage);
            else if (p.imaxe) box.appendChild(ui.media(p.imaxe, p.altim));
        }
    });

    K.register("menu", {
        types: [15], activity: false,
        render: function (box, p, page) {
            var f = takeFragment(page, box);
            if (!f) return;
            var items = f.querySelectorAll(".clmenu-tab > li");
            var bg = K.colour(p.cfondo), fg = K.colour(p.ctexto);
            function select(k) {
                for (var j = 0; j < items.length; j++) {
                    var on = j === k;
                    items[j].classList.toggle("kib-active", on);
                    var tab = items[j].querySelector(".clmenu-bottab");
                    if (tab) tab.setAttribute("aria-selected", on ? "true" : "false");
                }
            }
            Array.prototype.forEach.call(items, function (li, k) {
                var tab = li.querySelector(".clmenu-bottab");
                if (!tab) return;
                tab.setAttribute("role", "tab");
                if (bg) tab.style.setProperty("--kib-tab", bg);
                if (fg) tab.style.setProperty("--kib-tab-text", fg);
                tab.addEventListener("click", function (e) {
                    e.preventDefault();
                    select(k);
                });
            });
            select(0);
        }
    });

    K.register("texto", {
        types: [29],
        activity: false,
        render: function (box, p) {
            var text = ui.rich(p.texto, "kib-textbox");
            var size = parseInt(p.forma, 10);
            if (size > 6 && size < 100) text.style.fontSize = size + "px";
            colours(text, p);
            box.appendChild(text);
        }
    });

    K.register("plantilla", {
        types: [38], ownsImage: true,
        activity: function (p) { return !!p.resp; },
        render: function (box, p, page) {
            var f = takeFragment(page, box);
            var block = f && f.querySelector(".clplan-b");
            if (block) colours(block, p);
            else if (p.imaxe) box.appendChild(ui.media(p.imaxe, p.altim));
            if (p.resp) {
                var row = ui.el("div", "kib-answer-row");
                row.appendChild(ui.blank(String(K.decode(p.resp)).length + 2));
                box.appendChild(row);
            }
            var b = K.fields(p.boton);
            if (b[0]) box.appendChild(ui.button(b[0], function () { K.salto(b[1]); }, "kib-link-button"));
        }
    });

    // One node per line; leading spaces, tabs or dashes tell how deep a node sits.
    K.register("esquema", {
        types: [42], activity: false,
        render: function (box, p) {
            var lines = String(p.texto || "").split(/<\/?br\s*\/?>|\n|\|/i);
            var root = ui.el("ul", "kib-scheme"), stack = [{ depth: -1, list: root }];
            lines.forEach(function (line) {
                var plain = K.decode(line.replace(/<[^>]*>/g, "")).replace(/\t/g, "    ");
                if (!plain.trim()) return;
                var lead = /^[\s\-–·*>]*/.exec(plain)[0];
                var depth = Math.floor(lead.replace(/[^\s]/g, "  ").length / 2);
                while (stack.length > 1 && stack[stack.length - 1].depth >= depth) stack.pop();
                var parent = stack[stack.length - 1];
                var li = ui.el("li");
                li.appendChild(ui.el("span", "kib-scheme-node", plain.substr(lead.length)));
                parent.list.appendChild(li);
                var sub = ui.el("ul");
                li.appendChild(sub);
                stack.push({ depth: depth, list: sub });
            });
            Array.prototype.forEach.call(root.querySelectorAll("ul"), function (u) {
                if (!u.children.length) u.parentNode.removeChild(u);
            });
            box.appendChild(root);
        }
    });

    K.register("liga", {
        types: [9, 28], activity: false,
        variant: function (p) { return p.modo === "1" ? 28 : 9; },
        render: function (box, p) {
            if (p.texto) box.appendChild(ui.rich(p.texto));
            var pic = ui.media(p.forma, "");
            if (pic) box.appendChild(pic);
            var texts = K.list(p.liga), targets = K.list(p.ir);
            var list = ui.el("div", "kib-links");
            texts.forEach(function (t, i) {
                var target = targets[i];
                list.appendChild(ui.button(t, function () { K.salto(target); }, "kib-link-button"));
            });
            box.appendChild(list);
        }
    });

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
