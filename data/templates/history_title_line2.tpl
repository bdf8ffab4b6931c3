<h1>[%TITLE]</h1>
<h2>[%SUBTITLE]</h2>
