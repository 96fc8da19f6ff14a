/* The base every page shares: its state ("open", "solved", "failed"), its score and the way a
   renderer reports a result. Renderers that let the reader answer set `interactive` and call
   solved() or failed(); everything else (messages, sounds, totals, the SCORM report) is here. */
(function (K) {
    "use strict";

    function Activity(page, renderer) {
        this.page = page;
        this.props = page.props || {};
        this.renderer = renderer;
        this.state = "open";
        this.score = 0;        // points earned on this page
        this.maxScore = 0;     // points the page can give; 0 for pages that only inform
        this.attempts = 0;
        this.interactive = false;
        var scored = renderer ? renderer.activity : false;
        if (typeof scored === "function") scored = scored(this.props);
        this.scored = !!scored;
        if (this.scored) this.maxScore = 1;
    }

    // Called by a renderer when the reader has solved the page.
    Activity.prototype.solved = function (score) {
        this.attempts++;
        var first = this.state !== "solved";
        this.state = "solved";
        this.score = score == null ? this.maxScore : score;
        if (first) K.report("avben", this.page.index + 1);
        this.feedback(true);
        if (K.view) K.view.refreshStatus();
    };

    // Called by a renderer when the reader's answer is wrong. A solved page stays solved.
    Activity.prototype.failed = function () {
        this.attempts++;
        if (this.state === "solved") return;
        this.state = "failed";
        this.score = 0;
        K.report("avmal", this.page.index + 1);
        this.feedback(false);
        if (K.view) K.view.refreshStatus();
    };

    // Lets the reader try again; the attempt count stays.
    Activity.prototype.reset = function () {
        if (this.state === "failed") this.state = "open";
        if (K.view) K.view.refreshStatus();
    };

    // The page's own message wins over the book's; the book's can be switched off (empty).
    Activity.prototype.feedback = function (good) {
        var text = good ? (this.props.mensaben || K.book.ben) : (this.props.mensamal || K.book.mal);
        var sound = good ? K.book.sonben : K.book.sonmal;
        if (K.view) K.view.message(K.decode(text || ""), good, sound);
    };

    K.Activity = Activity;
})(KIB);
