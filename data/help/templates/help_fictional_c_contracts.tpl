<h2>Fictional c contracts</h2>
<p>This message appears about: fictional c contracts. Read its text for what happened and what each of its buttons does; Ok closes it and leaves everything else as it is.</p>
