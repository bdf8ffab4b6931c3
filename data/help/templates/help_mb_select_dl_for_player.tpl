<h2>Mb select dl for player</h2>
<p>This message appears about: select dl for player. Read its text for what happened and what each of its buttons does; Ok closes it and leaves everything else as it is.</p>
